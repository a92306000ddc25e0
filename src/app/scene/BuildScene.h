// The scene of the game, built in code (our stand-in for editor data): the
// objects, templates, screens and popups, one builder function per part of the
// scene. Builders only create objects and add components; no hook runs until
// the caller loads the scene.
#pragma once

namespace engine {
class Engine;
}

namespace app {

/// Builds the whole game scene into the engine's (empty, not yet loaded) scene.
void BuildScene(engine::Engine& engine);

}  // namespace app
