// TrybControl: the milestones that unlock play modes 2 to 5 (25, 60, 100 and
// 150 points of all high scores together) and the locks derived from them.
// The lists are indexed by mode number (slot 0 belongs to no mode); one set
// per engine. Locks are derived at start and after each new high score, never
// stored, and a mode once open never locks again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace Gameplay {

struct ModeLocks {
    std::vector<std::int32_t> mileStones;
    std::vector<bool> isBlocked;
    std::int32_t sumOfScore = 0;
};

class TrybControl : public engine::Component {
    VANTLE_COMPONENT(TrybControl)
  public:
    static ModeLocks& Locks();
    static std::vector<std::int32_t>& mileStones() { return Locks().mileStones; }
    static std::vector<bool>& isBlocked() { return Locks().isBlocked; }
    static std::int32_t& sumOfScore() { return Locks().sumOfScore; }

    /// isBlocked[(int)tryb], false when the lists do not exist yet or the mode is out of range.
    static bool IsLocked(float tryb);
    /// Builds the lists (modes 2.. locked), then unlocks what the high scores allow.
    void startAfterHighscore();
    static void updateTheBlockedOnes();
    /// How many milestones (slot 0 included) the total of the high scores has reached.
    static int UnlockedLevelsCount();
};

}  // namespace Gameplay
