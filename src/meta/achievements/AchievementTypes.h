// The achievements' enumerations (written as their integer values).
#pragma once

#include <string_view>

namespace ZUM::Achievements {

// Value 1 is unassigned; saved integers rely on these numbers, so keep them fixed.
enum class AchievementInterpreterType { counting = 0, checkValue = 2 };
enum class AchievementQuality { invalid = -1, bronze = 0, silver = 1, gold = 2 };
// None is -1 and 0 means Any, unlike GameplayEventType, where 0 is None.
enum class MetaEventType { None = -1, Any = 0, GameFinished = 1 };
enum class GameplayEventType { None = 0, BulletBounced = 1, OverdriveUsed = 2 };

constexpr std::string_view GameplayEventTypeName(GameplayEventType type) {
    switch (type) {
        case GameplayEventType::None:
            return "None";
        case GameplayEventType::BulletBounced:
            return "BulletBounced";
        case GameplayEventType::OverdriveUsed:
            return "OverdriveUsed";
    }
    // Reached only by a value outside the enumerators, such as 7 cast to the type.
    return "";
}

}  // namespace ZUM::Achievements
