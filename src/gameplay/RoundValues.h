// RoundValues: the values of the round being played (the gameplay mode, the
// play mode, score, hits, coins and the combo counter). One set per engine;
// only Round writes them, everything else reads them through Round::Values()
// or Gm's read accessors. They are not saved: the coins reach the wallet hit
// by hit and the score reaches the high scores at the loss.
#pragma once

#include <string>
#include <string_view>

namespace Gameplay {

/// `RoundValues::mode` while the menu scene is shown.
inline constexpr std::string_view MODE_MENU = "MENU";
/// `RoundValues::mode` while a round or the tutorial runs.
inline constexpr std::string_view MODE_GAME = "GAME";

struct RoundValues {
    std::string mode;       // MODE_MENU or MODE_GAME; empty before start-up sets it
    float tryb = 1;         // the play mode: 1, 2, 3, 3.5, 4 or 5
    int score = 0;          // points of the round
    int hits = 0;           // arrows struck in the round
    int coins = 0;          // coins earned in the round
    int coinsIncrease = 1;  // coins paid for the latest hit
    int coinsIndex = 0;     // combo counter: lit segments of the combo bar
};

}  // namespace Gameplay
