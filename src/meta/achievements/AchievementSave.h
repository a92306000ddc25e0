// AchievementSave: the achievements sub-record (root key "achievements") and
// also the shape of the shipped definitions resource: one AchievementSaveObject
// per achievement, definition and progress together.
//
// checkParams (the conditions) are written as two lists side by side,
// checkParamsNames and checkParamsValues; the conditions keep the order they
// were given in, so a definition reads and writes back the same. A name given
// twice makes the record unreadable (JsonReadError, like any other bad value).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meta/achievements/AchievementTypes.h"
#include "meta/currency/Prize.h"
#include "saves/Save.h"

namespace ZUM::Saves {

/// Condition name -> value, in the order given.
class CheckParams {
  public:
    using Entry = std::pair<std::string, std::string>;
    /// The value under `name`, or nullptr.
    const std::string* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// Adds a condition; false (nothing added) when the name is already there.
    bool Add(std::string name, std::string value);
    const std::vector<Entry>& Entries() const { return entries; }
    std::size_t Count() const { return entries.size(); }

  private:
    std::vector<Entry> entries;
};

/// An achievement's definition, written with designated initialisers naming what differs from
/// the defaults: `{.id = 3, .name = "Ten", .desiredCount = 10}`. Conditions are given as two
/// lists side by side, names and values, as the record keeps them.
struct AchievementDefinition {
    std::int32_t id = 0;
    Achievements::AchievementInterpreterType interpreterType =
        Achievements::AchievementInterpreterType::counting;
    std::string name;
    std::string description;
    Achievements::AchievementQuality quality = Achievements::AchievementQuality::bronze;
    bool hidden = false;
    std::int32_t desiredCount = 1;
    Achievements::MetaEventType desiredMetaEventType = Achievements::MetaEventType::None;
    std::vector<std::int32_t> desiredGameplayEventTypes = {};
    Prize prize = {};
    std::vector<std::string> checkParamsNames = {};
    std::vector<std::string> checkParamsValues = {};
};

class AchievementSaveObject : public engine::json::KeepsUnknownKeys {
  public:
    using InterpreterType = Achievements::AchievementInterpreterType;

    AchievementSaveObject() = default;
    /// A definition; progress starts at 0, unclaimed. Throws std::invalid_argument for a
    /// repeated condition name.
    explicit AchievementSaveObject(AchievementDefinition definition);

    std::int32_t id = 0;
    InterpreterType interpreterType = InterpreterType::counting;
    std::string name;
    std::string description;
    Achievements::AchievementQuality quality = Achievements::AchievementQuality::bronze;
    bool hidden = false;
    std::int32_t desiredCount = 1;
    Achievements::MetaEventType desiredMetaEventType = Achievements::MetaEventType::None;
    std::vector<std::int32_t> desiredGameplayEventTypes;
    std::int32_t collected = 0;
    Prize prize;
    bool claimed = false;
    CheckParams checkParams;
    std::int64_t claimedTime = -1;

    bool Done() const { return collected >= desiredCount; }
    bool IsClaimable() const { return Done() && !claimed; }
    bool IsInProgress() const { return collected > 0 && collected < desiredCount; }
    bool IsWithNoProgress() const { return collected == 0 && desiredCount > 0; }
    std::int32_t ProgressClamped() const {
        return collected < desiredCount ? collected : desiredCount;
    }
    std::int32_t TargetValue() const { return desiredCount; }
    float CompletionPercentage() const;
    bool Equals(const AchievementSaveObject& other) const { return id == other.id; }

    template <class Fields>
    void VisitFields(Fields& f) {
        f("id", id);
        f("interpreterType", interpreterType);
        f("name", name);
        f("description", description);
        f("quality", quality);
        f("hidden", hidden);
        f("desiredCount", desiredCount);
        f("desiredMetaEventType", desiredMetaEventType);
        f("desiredGameplayEventTypes", desiredGameplayEventTypes);
        f("collected", collected);
        f("prize", prize);
        f("claimed", claimed);
        f("checkParamsNames", checkParamsNames);
        f("checkParamsValues", checkParamsValues);
        f("claimedTime", claimedTime);
    }
    void OnBeforeSerialize();
    /// Throws engine::json::JsonReadError for a repeated condition name.
    void OnAfterDeserialize();

  private:
    std::vector<std::string> checkParamsNames;
    std::vector<std::string> checkParamsValues;
};

class AchievementSave : public Save {
  public:
    std::vector<AchievementSaveObject>& AchievementSaveObjects() { return achievementSaveObjects; }
    const std::vector<AchievementSaveObject>& AchievementSaveObjects() const {
        return achievementSaveObjects;
    }
    void SetAchievementSaveObjects(std::vector<AchievementSaveObject> list) {
        achievementSaveObjects = std::move(list);
    }

    template <class Fields>
    void VisitFields(Fields& f) {
        Save::VisitFields(f);
        f("achievementSaveObjects", achievementSaveObjects);
    }

  private:
    std::vector<AchievementSaveObject> achievementSaveObjects;
};

}  // namespace ZUM::Saves
