// The engine modules a run of the game installs, kept in the engine
// (engine.Service<AppModules>()) so they live exactly as long as it.
#pragma once

#include <memory>

#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace app {

struct AppModules {
    std::unique_ptr<engine::InputSystem> input;  // adds itself to the engine
    std::unique_ptr<engine::PhysicsWorld> physics;
};

}  // namespace app
