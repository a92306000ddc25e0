// ProjectSaveManager: the game's save manager over FullSave. Start-up adds it
// (after the privacy policy is accepted) and keeps it in MainManager::SaveManager,
// through which every other subsystem reaches its sub-record. The meta-game's
// managers, added after it, register their restore steps with it (achievements,
// currency, then the inventory's content sync as the project's own step).
// When writes start to fail, and when one works again, it sends the player's
// notice (SaveNotice.h).
#pragma once

#include <string_view>

#include "meta/save/FullSave.h"
#include "meta/save/SaveNotice.h"
#include "saves/SaveManager.h"
#include "services/EventManager.h"

namespace ZUM::Managers {

class ProjectSaveManager : public SaveManager<Saves::FullSave> {
    VANTLE_COMPONENT(ProjectSaveManager)
  public:
    /// The game's save manager, found and prepared on first use (as Instance()); nullptr
    /// (error logged) when the scene has none.
    static ProjectSaveManager* Current() {
        return dynamic_cast<ProjectSaveManager*>(SaveManager<Saves::FullSave>::Instance());
    }
    /// The same without searching or logging: nullptr unless one is prepared.
    static ProjectSaveManager* CurrentIfPrepared() { return Prepared() ? Current() : nullptr; }

    /// Sub-records of the current save (taken anew on every use).
    Saves::PlayerProgressSave& PlayerProgressSave() { return save.playerProgressSave; }
    Saves::AchievementSave& AchievementSave() { return save.achievements; }
    Saves::InventorySave& InventorySave() { return save.inventorySave; }
    Saves::CurrencySave& CurrencySave() { return save.currencySave; }
    /// Replaces the achievements sub-record with the one in `json` (throws
    /// engine::json::JsonReadError when it is not such a record).
    void AchievementsFromJson(std::string_view json) {
        save.achievements = Saves::SaveSystem<Saves::AchievementSave>::DataFromJson(json);
    }

  protected:
    /// The player is told once when progress stops being saved, and once when it is again.
    void OnSavingFailed(const std::string& error) override {
        EventManager::TriggerGuiEvent(SAVE_NOTICE_EVENT, SaveFailedNotice(error));
    }
    void OnSavingWorksAgain() override {
        EventManager::TriggerGuiEvent(SAVE_NOTICE_EVENT, SAVED_AGAIN_NOTICE);
    }
};

}  // namespace ZUM::Managers
