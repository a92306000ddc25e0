/*
 * Applies a hit to the shared round values in a fixed sequence and copies intermediate results
 * into the report, so moving a step changes what the report says.
 */
#include "gameplay/HitScoring.h"

#include "gameplay/Gm.h"

namespace Gameplay::HitScoring {

HitReport ApplyHit(bool fastSpin) {
    HitReport report;
    Gm::coinsIncrease() = 1;
    Gm::hits() += 1;
    Gm::coinsIndex() += 1;
    // On a sixth hit this reads 6, ahead of the reset below.
    report.comboLit = Gm::coinsIndex();
    Gm::SetScore(Gm::Score() + (Gm::tryb() == 3.5f ? 2 : 1));
    int comboBonus = 0;
    if (Gm::hits() % COMBO_LENGTH == 0) {
        Gm::coinsIndex() = 0;
        report.comboBonus = true;
        comboBonus = COMBO_BONUS_COINS;
    }
    if (fastSpin) {
        report.fastSpin = true;
        Gm::coinsIncrease() += Gm::COINS_FOR_SPEEDY_MOVEMENT;
    }
    // Taken before the combo bonus is added: a fast spin on a sixth hit shows 10 but pays 13.
    report.labelCoins = Gm::coinsIncrease();
    Gm::coinsIncrease() += comboBonus;
    Gm::coins() += Gm::coinsIncrease();
    report.coinsGained = Gm::coinsIncrease();
    return report;
}

}  // namespace Gameplay::HitScoring
