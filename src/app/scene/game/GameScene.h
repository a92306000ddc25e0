// The game's scene: MainManager and the scene-placed managers first (start-up
// runs from MainManager's creation), the camera, the playfield, then the GUI
// root with the game's screens and popups.
#pragma once

#include "app/AppHooks.h"

namespace engine {
class Engine;
}

namespace app::game {

/// Builds the game into the engine's (empty, not yet loaded) scene.
void BuildGameScene(engine::Engine& engine);

}  // namespace app::game
