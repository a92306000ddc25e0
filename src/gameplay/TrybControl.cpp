/*
 * Decides which modes are open by comparing the total of the high scores with a milestone per
 * mode. startAfterHighscore builds the tables, and updateTheBlockedOnes then opens what the total
 * has earned.
 */
#include "gameplay/TrybControl.h"

#include "gameplay/ChangingMode.h"
#include "gameplay/Highscores.h"
#include "gameplay/PerEngine.h"

namespace Gameplay {

ModeLocks& TrybControl::Locks() {
    return PerEngine<ModeLocks>();
}

// The fraction is cut, so 3.5 shares the lock of mode 3; a mode outside the table counts as open.
bool TrybControl::IsLocked(float tryb) {
    const auto& blocked = isBlocked();
    const int mode = static_cast<int>(tryb);
    if (mode < 0 || mode >= static_cast<int>(blocked.size())) return false;
    return blocked[mode];
}

void TrybControl::startAfterHighscore() {
    const int modes = ChangingMode::modesAmount;
    mileStones() = {0, 0, 25, 60, 100, 150};
    // Indexed by mode: with 7 modes, slots 6 and 7 repeat 150.
    mileStones().resize(modes + 1, mileStones().back());
    isBlocked().assign(modes + 1, true);
    isBlocked()[0] = false;
    isBlocked()[1] = false;
    sumOfScore() = 0;
    updateTheBlockedOnes();
}

void TrybControl::updateTheBlockedOnes() {
    sumOfScore() = Highscores::GetScoreTotal();
    auto& blocked = isBlocked();
    const auto& stones = mileStones();
    // Locks are only ever opened here: a total of 60 opens modes 2 and 3.
    for (int m = 2; m <= ChangingMode::modesAmount && m < static_cast<int>(blocked.size()); ++m)
        if (blocked[m] && sumOfScore() >= stones[m]) blocked[m] = false;
}

int TrybControl::UnlockedLevelsCount() {
    sumOfScore() = Highscores::GetScoreTotal();
    int count = 0;
    for (std::int32_t stone : mileStones())
        if (stone <= sumOfScore()) ++count;
    return count;
}

}  // namespace Gameplay
