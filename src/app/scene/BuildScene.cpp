/*
 * Passes scene building straight to the game's builder, adding nothing.
 */
#include "app/scene/BuildScene.h"

#include "app/scene/game/GameScene.h"

namespace app {

void BuildScene(engine::Engine& engine) {
    game::BuildGameScene(engine);
}

}  // namespace app
