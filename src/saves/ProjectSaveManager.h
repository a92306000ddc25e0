// ProjectSaveManager: the game's save manager over FullSave. Start-up adds it
// (after the privacy policy is accepted) and keeps it in MainManager::SaveManager,
// through which every other subsystem reaches its sub-record.
#pragma once

#include "saves/FullSave.h"
#include "saves/SaveManager.h"

namespace ZUM::Managers {

class ProjectSaveManager : public SaveManager<Saves::FullSave> {
    VANTLE_COMPONENT(ProjectSaveManager)
  public:
    /// Sub-records of the current save (taken anew on every use).
    Saves::PlayerProgressSave& PlayerProgressSave() { return save.playerProgressSave; }
    // Joining with their subsystems:
    //   Saves::AchievementSave& AchievementSave() { return save.achievements; }
    //   Saves::InventorySave& InventorySave() { return save.inventorySave; }
    //   Saves::CurrencySave& CurrencySave() { return save.currencySave; }
    //   void AchievementsFromJson(std::string_view json) {
    //       save.achievements = Saves::SaveSystem<Saves::AchievementSave>::DataFromJson(json);
    //   }

  protected:
    /// The inventory's content sync joins here: InventoryManager::Instance()->ContentDataSync().
    void RestoreCustomSavedStates() override {}
};

}  // namespace ZUM::Managers
