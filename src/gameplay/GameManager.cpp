/*
 * Passes a request to quit on to the engine.
 */
#include "gameplay/GameManager.h"

#include "engine/core/Engine.h"

namespace ZUM::Managers {

void GameManager::ExitGame() {
    GetEngine().RequestQuit();
}

}  // namespace ZUM::Managers
