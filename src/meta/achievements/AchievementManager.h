// AchievementManager: feeds bus events to the achievements and keeps their
// definitions in line with the shipped resource.
//
// The definitions ship as the enciphered, localised text resource
// "Achievements/achievements_<locale>" (the save file's two-line form, see
// FileSerializer::PrepareText; `vantle --text-resource-encode` makes one from
// plain JSON). RestoreSavedState, the save manager's achievements restore step
// after every load, replaces the sub-record with those definitions and carries
// the saved progress (collected, claimed) over by id. A missing or damaged
// resource leaves the saved progress as it was, with one warning. After a
// switch of language (the plain event "LocalizationChanged") it does the same
// with the new language's resource.
//
// Progress moves on the data events "MetaEvent" (saves afterwards, reports
// completions as "ev_achievement") and "GameplayEvent" (neither). An event of
// the wrong kind on a channel raises std::invalid_argument to its publisher.
//
// Lifetime: a Manager (core/Manager.h), added at start-up right after the save
// manager. It listens for as long as it lives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Manager.h"
#include "engine/core/CallbackList.h"
#include "meta/achievements/AchievementEvents.h"
#include "meta/achievements/AchievementSave.h"

namespace ZUM::Managers {

class AchievementManager : public Manager<AchievementManager> {
    VANTLE_COMPONENT(AchievementManager)
  public:
    static constexpr std::string_view RESOURCE_PATH = "Achievements/achievements";

    /// The progress-only export.
    struct AchievementProgress {
        std::int32_t id = 0;
        std::int32_t collected = 0;
        bool claimed = false;
        template <class Fields>
        void VisitFields(Fields& f) {
            f("id", id);
            f("collected", collected);
            f("claimed", claimed);
        }
    };
    struct AchievementProgressSave {
        std::vector<AchievementProgress> achievementSaveObjects;
        template <class Fields>
        void VisitFields(Fields& f) {
            f("achievementSaveObjects", achievementSaveObjects);
        }
    };

    AchievementManager() = default;
    AchievementManager(const AchievementManager& other);

    /// Ids for display: claimable, in progress, without progress (each by id), then
    /// claimed ones, latest claim first. Built at preparation or when asked.
    const std::vector<std::int32_t>& SortedAchievementIds() const { return sortedAchievementIds; }
    void SortAchievementIds();

    /// The current save's achievements (empty without a save manager).
    static std::vector<Saves::AchievementSaveObject>& GetAchievements();
    static Saves::AchievementSaveObject* GetAchievementById(std::int32_t id);
    /// True for id 0; otherwise the achievement's Done (false when there is none).
    static bool AchievementDone(std::int32_t id);
    static bool AllClaimed();

    /// Reloads the definitions and carries the saved progress over (see the header).
    void RestoreSavedState();

    void FeedMetaEvent(const ZumEventData* data);
    void FeedGameplayEvent(const ZumEventData* data);

    /// {"achievementSaveObjects":[{"id":..,"collected":..,"claimed":..}]} of those with progress.
    static std::string AchievementsSaveToJSON();
    /// Applies an export: with `mergeSave` the larger count and a kept claim, without it the
    /// export's values. Blank text does nothing; text that is not an export throws
    /// engine::json::JsonReadError. Does not save.
    static void AchievementsMergeFromJSON(std::string_view json, bool mergeSave);

    /// One debug entry listing every achievement.
    void LogAchievements() const;

  protected:
    void Prepare() override;
    void OnDestroyed() override;

  private:
    static void RequestSave();

    std::vector<std::int32_t> sortedAchievementIds;
    engine::ScopedConnection metaConnection_;
    engine::ScopedConnection gameplayConnection_;
    engine::ScopedConnection localeConnection_;
    bool restoreStepSet_ = false;
};

}  // namespace ZUM::Managers
