// The arithmetic of a hit, on the round's values it is given: hits and combo
// counted, the score raised (1, or 2 in mode 3.5), the coins of the hit (1,
// 10 for a fast spin, plus 3 on every sixth hit of the round). It changes
// nothing: Round applies the report (CountHit, then PayHit) and the round's
// hit step (RoundHit) performs the rest.
#pragma once

#include "gameplay/RoundValues.h"

namespace Gameplay::HitScoring {

/// Hits per combo: every sixth hit of the round empties the bar and pays the bonus.
inline constexpr int COMBO_LENGTH = 6;
/// Segments the combo bar draws: a sixth hit empties it instead of lighting a sixth.
inline constexpr int COMBO_SEGMENTS = COMBO_LENGTH - 1;
inline constexpr int COMBO_BONUS_COINS = 3;
/// Extra coins for a hit made while the beam turns fast.
inline constexpr int COINS_FOR_SPEEDY_MOVEMENT = 9;

struct HitReport {
    int comboLit = 0;         // combo segments lit by this hit, before a bonus resets them
    bool comboBonus = false;  // this was a sixth hit: the bar empties and pays 3
    bool fastSpin = false;    // the beam turned fast enough for the spin bonus
    int labelCoins = 1;       // what the floating label shows (1 or 10)
    int coinsGained = 1;      // coins of this hit, the combo bonus included
    // The round's values after the hit.
    int hits = 0;
    int coinsIndex = 0;  // the combo counter (0 after a bonus)
    int score = 0;
};

/// One hit on `before`. `fastSpin`: the beam's last turn reached its threshold.
HitReport ApplyHit(const RoundValues& before, bool fastSpin);

}  // namespace Gameplay::HitScoring
