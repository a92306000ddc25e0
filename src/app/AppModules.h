// The engine modules a run of the game installs, kept in the engine
// (engine.Service<AppModules>()) so they live exactly as long as it.
// Made in this order (input first, so the UI's pointer events read the
// frame's input; the UI module adds itself after input).
#pragma once

#include <memory>

#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiEventSystem.h"

namespace app {

struct AppModules {
    std::unique_ptr<engine::InputSystem> input;  // adds itself to the engine
    std::unique_ptr<engine::PhysicsWorld> physics;
    std::unique_ptr<engine::UiEventSystem> ui;  // adds itself to the engine
};

}  // namespace app
