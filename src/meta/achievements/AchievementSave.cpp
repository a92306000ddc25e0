/*
 * Holds an achievement's conditions in two forms: the ordered list used for lookups, and the two
 * string lists that are read from and written to the record. Construction and reading build the
 * first form through one shared helper; writing rebuilds the second from it, so the lookup list is
 * the one that counts.
 */
#include "meta/achievements/AchievementSave.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace ZUM::Saves {

const std::string* CheckParams::Find(std::string_view name) const {
    // The returned pointer points into the vector, so a later Add may invalidate it.
    for (const auto& [key, value] : entries)
        if (key == name) return &value;
    return nullptr;
}

bool CheckParams::Add(std::string name, std::string value) {
    if (Contains(name)) return false;
    entries.emplace_back(std::move(name), std::move(value));
    return true;
}

namespace {

/// The pairs of the two lists side by side, up to the shorter; nothing on a repeated name.
bool PairUp(const std::vector<std::string>& names, const std::vector<std::string>& values,
            CheckParams& out, std::string* repeated) {
    out = {};
    // Surplus entries are dropped: three names with two values give two conditions, and the next
    // write no longer has the third name.
    const std::size_t n = std::min(names.size(), values.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!out.Add(names[i], values[i])) {
            *repeated = names[i];
            return false;
        }
    return true;
}

}  // namespace

AchievementSaveObject::AchievementSaveObject(AchievementDefinition definition)
    : id(definition.id),
      interpreterType(definition.interpreterType),
      name(std::move(definition.name)),
      description(std::move(definition.description)),
      quality(definition.quality),
      hidden(definition.hidden),
      desiredCount(definition.desiredCount),
      desiredMetaEventType(definition.desiredMetaEventType),
      desiredGameplayEventTypes(std::move(definition.desiredGameplayEventTypes)),
      prize(std::move(definition.prize)),
      checkParamsNames(std::move(definition.checkParamsNames)),
      checkParamsValues(std::move(definition.checkParamsValues)) {
    std::string repeated;
    // Uses the members, because the definition's own lists have already been moved from.
    if (!PairUp(checkParamsNames, checkParamsValues, checkParams, &repeated))
        throw std::invalid_argument(
            fmt::format("achievement {0}: condition {1} given twice", id, repeated));
}

float AchievementSaveObject::CompletionPercentage() const {
    // With a target of 0 and nothing collected this already gives 1; 3 of 10 goes on to give 0.3.
    if (collected >= desiredCount) return 1.0f;
    return static_cast<float>(collected) / static_cast<float>(std::max(1, desiredCount));
}

void AchievementSaveObject::OnBeforeSerialize() {
    // The lists still hold what was last read or written; appending to them would repeat every
    // name, and the next read would throw.
    checkParamsNames.clear();
    checkParamsValues.clear();
    for (const auto& [key, value] : checkParams.Entries()) {
        checkParamsNames.push_back(key);
        checkParamsValues.push_back(value);
    }
}

void AchievementSaveObject::OnAfterDeserialize() {
    std::string repeated;
    if (!PairUp(checkParamsNames, checkParamsValues, checkParams, &repeated))
        throw engine::json::JsonReadError(
            fmt::format("achievement {0}: condition {1} given twice", id, repeated));
}

}  // namespace ZUM::Saves
