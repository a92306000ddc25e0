/*
 * Works out the values and coins that follow one hit, without changing the round.
 */
#include "gameplay/HitScoring.h"

#include "gameplay/PlayModes.h"

namespace Gameplay::HitScoring {

// With 5 hits, coinsIndex 5 and a fast spin, the report has 6 hits, comboLit 6, coinsIndex 0,
// labelCoins 10 and coinsGained 13.
HitReport ApplyHit(const RoundValues& before, bool fastSpin) {
    HitReport report;
    report.hits = before.hits + 1;
    report.comboLit = before.coinsIndex + 1;
    report.coinsIndex = report.comboLit;
    report.score = before.score + (before.tryb == PlayMode::DARK_DOUBLE ? 2 : 1);
    int comboBonus = 0;
    if (report.hits % COMBO_LENGTH == 0) {
        report.coinsIndex = 0;
        report.comboBonus = true;
        comboBonus = COMBO_BONUS_COINS;
    }
    report.fastSpin = fastSpin;
    report.labelCoins = fastSpin ? 1 + COINS_FOR_SPEEDY_MOVEMENT : 1;
    report.coinsGained = report.labelCoins + comboBonus;
    return report;
}

}  // namespace Gameplay::HitScoring
