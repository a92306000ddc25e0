// The game states MainManager moves through.
#pragma once

#include <string_view>

namespace ZUM::Managers {

enum class GameState {
    TutorialGameplay = 0,
    Menu = 1,
    Gameplay = 2,
    Pause = 3,
    YouWin = 4,
    YouLose = 5
};

std::string_view NameOf(GameState state);

}  // namespace ZUM::Managers
