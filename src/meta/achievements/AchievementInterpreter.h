// AchievementInterpreter: how an event moves an achievement.
//
// Conditions (checkParams) read the event's metadata ("" for a missing name):
// "result" and "mode" must equal the metadata under their name (an empty
// condition value accepts anything); "toCount" names the metadata that counts
// (or "event": each event counts one). Any other name fails, with an error
// logged. Metadata that must be a number and is not raises
// std::invalid_argument out of the call; "" counts as 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/achievements/AchievementEvents.h"
#include "meta/achievements/AchievementSave.h"

namespace ZUM::Achievements {

class AchievementInterpreter {
  public:
    static void ProcessCountingGameplayAchievement(Saves::AchievementSaveObject& achievement,
                                                   const GameplayEvent& gameplayEvent);
    static void ProcessCountingMetaAchievement(Saves::AchievementSaveObject& achievement,
                                               const MetaEvent& metaEvent);
    /// Throws std::invalid_argument when the achievement has no "toCount" condition.
    static void ProcessCheckValueMetaAchievement(Saves::AchievementSaveObject& achievement,
                                                 const MetaEvent& metaEvent);

    static bool MetaDataEquals(std::string_view name, std::string_view value,
                               const Managers::ZumEventData& metaEvent);
    static bool IntMetaDataEquals(std::string_view name, std::int32_t number,
                                  const Managers::ZumEventData& metaEvent);
    static bool MetaDataInList(std::string_view name, const std::vector<std::string>& list,
                               const Managers::ZumEventData& metaEvent);
    static bool FloatMetaDataValid(std::string_view name, float number,
                                   const Managers::ZumEventData& metaEvent);

    /// The whole text as an int32; "" is 0; anything else throws std::invalid_argument.
    static std::int32_t ParseCount(std::string_view text);

  private:
    static bool DoesMetaDataSatisfyAchievement(const Saves::AchievementSaveObject& achievement,
                                               const MetaEvent& metaEvent);
    static std::int32_t CollectedAmount(const Saves::AchievementSaveObject& achievement,
                                        const MetaEvent& metaEvent);
    static bool MetaTypeMatches(const Saves::AchievementSaveObject& achievement,
                                const MetaEvent& metaEvent);
};

}  // namespace ZUM::Achievements
