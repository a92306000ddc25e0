// The engine modules a run of the game installs, kept in the engine
// (engine.Service<AppModules>()) so they live exactly as long as it.
#pragma once

#include <memory>

#include "engine/input/InputSystem.h"

namespace app {

struct AppModules {
    std::unique_ptr<engine::InputSystem> input;
};

}  // namespace app
