/*
 * Keeps the player's achievement progress moving: events from the bus are run through the
 * interpreter against the achievements held in the save object, and the result is stored, sorted
 * for display, or exchanged as JSON. The list belongs to the save manager, so the methods here
 * fetch it anew through GetAchievements and work on an empty list while no save manager is
 * prepared. Prepare connects the events and registers RestoreSavedState as a restore step;
 * OnDestroyed undoes both. Sorted ids are a snapshot that changes only when SortAchievementIds
 * runs.
 */
#include "meta/achievements/AchievementManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "content/TextUtils.h"
#include "engine/json/FieldJson.h"
#include "gui/LocaleSwitch.h"
#include "meta/achievements/AchievementInterpreter.h"
#include "meta/save/ProjectSaveManager.h"
#include "services/EventManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace ZUM::Managers {

using Achievements::AchievementInterpreter;
using Achievements::AchievementInterpreterType;
using Achievements::GameplayEvent;
using Achievements::MetaEvent;
using Saves::AchievementSaveObject;

// Only the base part is copied. Bus connections, the restore step flag and the sorted ids are not
// taken over, so a copy needs its own Prepare.
AchievementManager::AchievementManager(const AchievementManager& other)
    : Manager<AchievementManager>(other) {}

void AchievementManager::Prepare() {
    metaConnection_ = EventManager::Listen(
        MetaEvent::EVENT_NAME,
        EventManager::DataCallback::Bind(*this, &AchievementManager::FeedMetaEvent));
    gameplayConnection_ = EventManager::Listen(
        GameplayEvent::EVENT_NAME,
        EventManager::DataCallback::Bind(*this, &AchievementManager::FeedGameplayEvent));
    // The definitions carry the names in the player's language: a switch reads them anew
    // (the progress is carried over as at every load).
    localeConnection_ = EventManager::Listen(Gui::LOCALIZATION_CHANGED_EVENT, [this] {
        if (ProjectSaveManager::CurrentIfPrepared()) RestoreSavedState();
    });
    if (auto* saves = ProjectSaveManager::CurrentIfPrepared()) {
        // The save manager keeps this callback and may outlive the manager, so the callback holds
        // a Ref and checks it rather than capturing a bare this.
        engine::Ref<AchievementManager> self(this);
        saves->SetRestoreStep(RestoreStep::Achievements, [self] {
            if (self) self->RestoreSavedState();
        });
        restoreStepSet_ = true;
    }
    SortAchievementIds();
}

void AchievementManager::OnDestroyed() {
    metaConnection_ = {};
    gameplayConnection_ = {};
    localeConnection_ = {};
    // The flag limits the clearing to an instance that registered the step itself; another
    // instance going away leaves the registered step in place.
    if (restoreStepSet_)
        if (auto* saves = ProjectSaveManager::CurrentIfPrepared())
            saves->SetRestoreStep(RestoreStep::Achievements, {});
    Manager<AchievementManager>::OnDestroyed();
}

std::vector<AchievementSaveObject>& AchievementManager::GetAchievements() {
    if (auto* saves = ProjectSaveManager::CurrentIfPrepared())
        return saves->AchievementSave().AchievementSaveObjects();
    // Callers get a reference, so the fallback has to outlive the call. It is emptied each time so
    // that nothing added through an earlier reference shows up later.
    static std::vector<AchievementSaveObject> none;
    none.clear();
    return none;
}

AchievementSaveObject* AchievementManager::GetAchievementById(std::int32_t id) {
    for (auto& a : GetAchievements())
        if (a.id == id) return &a;
    return nullptr;
}

// Id 0 stands for no requirement and counts as done; an id that is not in the list counts as not
// done.
bool AchievementManager::AchievementDone(std::int32_t id) {
    if (id == 0) return true;
    const AchievementSaveObject* a = GetAchievementById(id);
    return a && a->Done();
}

// True when nothing is waiting to be claimed. Unfinished achievements do not prevent it, and an
// empty list gives true.
bool AchievementManager::AllClaimed() {
    const auto& list = GetAchievements();
    return std::none_of(list.begin(), list.end(), [](const auto& a) { return a.IsClaimable(); });
}

void AchievementManager::RequestSave() {
    if (auto* saves = ProjectSaveManager::CurrentIfPrepared()) saves->SaveLocal();
}

void AchievementManager::RestoreSavedState() {
    auto* saves = ProjectSaveManager::CurrentIfPrepared();
    if (!saves) return;
    std::string text;
    try {
        text = Utils::TextUtils::GetFileContentsFromSerializedResourceWithLocale(
            std::string(RESOURCE_PATH), "", true);
        // A full copy, not a reference, because the next call rewrites the list from the
        // definitions and the progress has to survive that.
        const std::vector<AchievementSaveObject> kept =
            saves->AchievementSave().AchievementSaveObjects();
        saves->AchievementsFromJson(text);
        for (const auto& old : kept)
            for (auto& now : saves->AchievementSave().AchievementSaveObjects())
                if (now.id == old.id) {
                    // Progress is matched by id, not position, so definitions may be reordered.
                    // With 7 collected before a language switch, the entry with the same id has 7
                    // again afterwards, now with the new texts.
                    now.collected = old.collected;
                    now.claimed = old.claimed;
                }
    } catch (const std::exception& e) {
        engine::log::Warning("Achievements not loaded, saved progress kept: {0}", e.what());
        // Leaving here skips RequestSave, so a failed load is not written to the local save.
        return;
    }
    engine::log::Debug("Achievements loaded");
    RequestSave();
}

// A null pointer fails the cast too, and so throws like an event of the wrong class.
void AchievementManager::FeedMetaEvent(const ZumEventData* data) {
    const auto* event = dynamic_cast<const MetaEvent*>(data);
    if (!event) throw std::invalid_argument("MetaEvent channel: the event is not a MetaEvent");
    // Achievements already done are left out before processing, so each completion is logged and
    // reported only once. The pointers refer into the save's list, which must not be resized or
    // reloaded until the loop ends.
    std::vector<AchievementSaveObject*> open;
    for (auto& a : GetAchievements())
        if (!a.Done()) open.push_back(&a);
    for (AchievementSaveObject* a : open) {
        if (a->interpreterType == AchievementInterpreterType::checkValue)
            AchievementInterpreter::ProcessCheckValueMetaAchievement(*a, *event);
        else if (a->interpreterType == AchievementInterpreterType::counting)
            AchievementInterpreter::ProcessCountingMetaAchievement(*a, *event);
        if (!a->Done()) continue;
        engine::log::Debug("achievement {0} is completed", a->name);
        if (AnalyticsManager::Prepared()) {
            const auto& list = GetAchievements();
            // The count includes the achievement just completed. With 4 done before and one event
            // completing two more, the first reports 5 and the second 6.
            const auto done =
                std::count_if(list.begin(), list.end(), [](const auto& x) { return x.Done(); });
            AnalyticsManager::LogEvent(
                "ev_achievement",
                AnalyticsManager::EventParameters{{"achievementID", std::to_string(a->id)},
                                                  {"achievementsUnlocked", std::to_string(done)}});
        }
    }
    RequestSave();
}

// Only counting achievements react to gameplay events. Unlike FeedMetaEvent, this requests no save
// and sends no analytics, so new counts stay in memory until something else saves.
void AchievementManager::FeedGameplayEvent(const ZumEventData* data) {
    const auto* event = dynamic_cast<const GameplayEvent*>(data);
    if (!event)
        throw std::invalid_argument("GameplayEvent channel: the event is not a GameplayEvent");
    std::vector<AchievementSaveObject*> open;
    for (auto& a : GetAchievements())
        if (!a.Done()) open.push_back(&a);
    for (AchievementSaveObject* a : open) {
        if (a->interpreterType != AchievementInterpreterType::counting) continue;
        AchievementInterpreter::ProcessCountingGameplayAchievement(*a, *event);
        if (a->Done()) engine::log::Debug("achievement {0} is completed", a->name);
    }
}

// Order is claimable, in progress, untouched, then claimed. The first three groups go by ascending
// id, the last by latest claim first. Claimable 5, in progress 2, untouched 9 and claimed 3 (time
// 100) and 1 (time 200) give 5, 2, 9, 1, 3.
void AchievementManager::SortAchievementIds() {
    const auto& list = GetAchievements();
    std::vector<const AchievementSaveObject*> claimable, inProgress, noProgress, claimed;
    for (const auto& a : list) {
        // The four tests are independent, so an id is listed exactly once only while exactly one
        // of them holds for each achievement.
        if (a.IsClaimable()) claimable.push_back(&a);
        if (a.IsInProgress()) inProgress.push_back(&a);
        if (a.IsWithNoProgress()) noProgress.push_back(&a);
        if (a.claimed) claimed.push_back(&a);
    }
    const auto byId = [](const auto* x, const auto* y) { return x->id < y->id; };
    std::stable_sort(claimable.begin(), claimable.end(), byId);
    std::stable_sort(inProgress.begin(), inProgress.end(), byId);
    std::stable_sort(noProgress.begin(), noProgress.end(), byId);
    std::stable_sort(claimed.begin(), claimed.end(),
                     [](const auto* x, const auto* y) { return x->claimedTime > y->claimedTime; });
    sortedAchievementIds.clear();
    for (const auto* group : {&claimable, &inProgress, &noProgress, &claimed})
        for (const auto* a : *group) sortedAchievementIds.push_back(a->id);
}

std::string AchievementManager::AchievementsSaveToJSON() {
    AchievementProgressSave progress;
    // Entries with nothing collected are left out; on import a missing entry leaves the
    // achievement as it is.
    for (const auto& a : GetAchievements())
        if (a.collected != 0)
            progress.achievementSaveObjects.push_back({a.id, a.collected, a.claimed});
    return engine::json::ToJsonText(progress);
}

// Blank text is ignored before parsing, and imported ids without a matching achievement are
// skipped. Nothing is saved or sorted here.
void AchievementManager::AchievementsMergeFromJSON(std::string_view json, bool mergeSave) {
    if (json.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) return;
    const auto imported = engine::json::FromJsonText<AchievementProgressSave>(json);
    for (const auto& entry : imported.achievementSaveObjects)
        for (auto& a : GetAchievements()) {
            if (a.id != entry.id) continue;
            if (mergeSave) {
                // Merging never lowers progress: 7 unclaimed here and 4 claimed in the import give
                // 7 claimed, whereas without mergeSave the result is 4 claimed.
                a.collected = std::max(a.collected, entry.collected);
                a.claimed = a.claimed || entry.claimed;
            } else {
                a.collected = entry.collected;
                a.claimed = entry.claimed;
            }
        }
}

void AchievementManager::LogAchievements() const {
    const auto& list = GetAchievements();
    std::string text = fmt::format("Achievements ({0}):\n", list.size());
    for (const auto& a : list)
        text += fmt::format("id: {0}\tdescription: {1}\tcollected: {2}/{3}\n", a.id, a.description,
                            a.collected, a.desiredCount);
    engine::log::Debug(text);
}

}  // namespace ZUM::Managers
