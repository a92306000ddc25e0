/*
 * Decides whether one event moves one achievement and by how much, changing only its collected
 * count. Counting achievements add to that count, while check-value achievements replace it with a
 * number from the event's metadata. The meta paths first compare the event type, then test the
 * conditions, and only then read the amount. No state is kept between calls.
 */
#include "meta/achievements/AchievementInterpreter.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/Log.h"

namespace ZUM::Achievements {

// Requires from_chars to use up the whole text: "12" gives 12, while "12a" stops early and throws,
// as do "+5", a leading space and a number beyond int32.
std::int32_t AchievementInterpreter::ParseCount(std::string_view text) {
    if (text.empty()) return 0;
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("'{0}' is not a whole number", text));
    return value;
}

bool AchievementInterpreter::MetaTypeMatches(const Saves::AchievementSaveObject& achievement,
                                             const MetaEvent& metaEvent) {
    return achievement.desiredMetaEventType == MetaEventType::Any ||
           achievement.desiredMetaEventType == metaEvent.Type();
}

void AchievementInterpreter::ProcessCountingGameplayAchievement(
    Saves::AchievementSaveObject& achievement, const GameplayEvent& gameplayEvent) {
    const auto& types = achievement.desiredGameplayEventTypes;
    // Tests membership only, so a type listed twice still adds one.
    if (std::find(types.begin(), types.end(), gameplayEvent.EventType()) != types.end())
        ++achievement.collected;
}

void AchievementInterpreter::ProcessCountingMetaAchievement(
    Saves::AchievementSaveObject& achievement, const MetaEvent& metaEvent) {
    if (MetaTypeMatches(achievement, metaEvent) &&
        DoesMetaDataSatisfyAchievement(achievement, metaEvent))
        achievement.collected += CollectedAmount(achievement, metaEvent);
}

// Copies the metadata named by toCount into collected. The missing condition is reported before
// the event type is looked at, so it throws for an event of any type.
void AchievementInterpreter::ProcessCheckValueMetaAchievement(
    Saves::AchievementSaveObject& achievement, const MetaEvent& metaEvent) {
    const std::string* toCount = achievement.checkParams.Find("toCount");
    if (!toCount)
        throw std::invalid_argument(
            fmt::format("Check-value achievement {0} has no toCount condition", achievement.id));
    // Neither an empty name nor "event" points to a metadata value to copy, so collected stays as
    // it is.
    if (toCount->empty() || *toCount == "event") return;
    if (!MetaTypeMatches(achievement, metaEvent)) return;
    if (!DoesMetaDataSatisfyAchievement(achievement, metaEvent)) return;
    // Assigns instead of adding: values 5 and then 3 leave collected at 3.
    achievement.collected = ParseCount(metaEvent.GetMetaData(*toCount));
}

bool AchievementInterpreter::DoesMetaDataSatisfyAchievement(
    const Saves::AchievementSaveObject& achievement, const MetaEvent& metaEvent) {
    // Every condition must hold, and an achievement without conditions passes. toCount is skipped
    // because it selects an amount and restricts nothing.
    for (const auto& [name, value] : achievement.checkParams.Entries()) {
        if (name == "result" || name == "mode") {
            if (!MetaDataEquals(name, value, metaEvent)) return false;
        } else if (name != "toCount") {
            engine::log::Error("One of achievement's checkParam has unknown name: " + name);
            return false;
        }
    }
    return true;
}

std::int32_t AchievementInterpreter::CollectedAmount(
    const Saves::AchievementSaveObject& achievement, const MetaEvent& metaEvent) {
    if (!DoesMetaDataSatisfyAchievement(achievement, metaEvent)) return 0;
    const std::string* toCount = achievement.checkParams.Find("toCount");
    // Without toCount a matching event counts one. Otherwise the named metadata is the amount, so
    // "3" adds three.
    if (!toCount || *toCount == "event") return 1;
    return ParseCount(metaEvent.GetMetaData(*toCount));
}

bool AchievementInterpreter::MetaDataEquals(std::string_view name, std::string_view value,
                                            const Managers::ZumEventData& metaEvent) {
    if (value.empty()) return true;
    const std::string data = metaEvent.GetMetaData(name);
    if (data.empty()) return false;
    return data == value;
}

bool AchievementInterpreter::IntMetaDataEquals(std::string_view name, std::int32_t number,
                                               const Managers::ZumEventData& metaEvent) {
    // Zero means no condition, so the metadata is not even read. For other numbers, missing
    // metadata fails instead of being parsed as 0.
    if (number == 0) return true;
    const std::string data = metaEvent.GetMetaData(name);
    if (data.empty()) return false;
    return ParseCount(data) == number;
}

bool AchievementInterpreter::MetaDataInList(std::string_view name,
                                            const std::vector<std::string>& list,
                                            const Managers::ZumEventData& metaEvent) {
    // An empty list sets no restriction. Otherwise one exact, case-sensitive match is enough.
    if (list.empty()) return true;
    const std::string data = metaEvent.GetMetaData(name);
    if (data.empty()) return false;
    return std::find(list.begin(), list.end(), data) != list.end();
}

bool AchievementInterpreter::FloatMetaDataValid(std::string_view name, float number,
                                                const Managers::ZumEventData& metaEvent) {
    if (number == 0) return true;
    const std::string data = metaEvent.GetMetaData(name);
    if (data.empty()) return false;
    float parsed = 0;
    auto [end, ec] = std::from_chars(data.data(), data.data() + data.size(), parsed);
    if (ec != std::errc{} || end != data.data() + data.size())
        throw std::invalid_argument(fmt::format("'{0}' is not a number", data));
    // The number is a minimum, inclusive: 2.5 accepts "2.5" and "3" and rejects "2".
    return !(number > parsed);
}

}  // namespace ZUM::Achievements
