// GameManager: a manager with an enumeration of states of its own. Start-up
// never creates it and nothing calls it: the game's states are MainManager's
// (GameState). It stays for scenes that name it; ChangeState does nothing and
// ExitGame asks the engine to quit.
#pragma once

#include "core/Manager.h"

namespace ZUM::Managers {

class GameManager : public Manager<GameManager> {
    VANTLE_COMPONENT(GameManager)
  public:
    enum class GameState {
        menu = 0,
        loadingGame = 1,
        gameplay = 2,
        pause = 3,
        youWin = 4,
        youLose = 5
    };
    void ChangeState(GameState newState, float time) {
        (void)newState;
        (void)time;
    }
    void ExitGame();
};

}  // namespace ZUM::Managers
