// The arithmetic of a hit on the round's values (Gm): hits and combo counted,
// the score raised (1, or 2 in mode 3.5), the coins of the hit (1, 10 for a
// fast spin, plus 3 on every sixth hit of the round) added to the round's
// coins. The arrow that was struck performs the rest (sounds, analytics, the
// label, the wallet, the burst) from the report.
#pragma once

namespace Gameplay::HitScoring {

struct HitReport {
    int comboLit = 0;         // combo segments lit by this hit, before a bonus resets them
    bool comboBonus = false;  // this was a sixth hit: the bar empties and pays 3
    bool fastSpin = false;    // the beam turned fast enough for the spin bonus
    int labelCoins = 1;       // what the floating label shows (1 or 10)
    int coinsGained = 1;      // coins of this hit, the combo bonus included
};

inline constexpr int COMBO_LENGTH = 6;
inline constexpr int COMBO_BONUS_COINS = 3;

/// Applies one hit to Gm's values. `fastSpin`: the beam's last turn reached its threshold.
HitReport ApplyHit(bool fastSpin);

}  // namespace Gameplay::HitScoring
