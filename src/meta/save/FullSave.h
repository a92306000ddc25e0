// FullSave: the game's root save record, the whole of the player's progress.
//
// Written fields, in order (the file's JSON is one object with these keys):
//   gameVersion         version of the build that last wrote the file (stamped
//                       just before every write; never compared on load)
//   playerProgressSave  launch-day and store-review timestamps
//   achievements        AchievementSave   } the meta-game's sub-records
//   inventorySave       InventorySave     } (plain records, header-only where the
//   currencySave        CurrencySave      } serializer reaches them)
// Sub-records are values: a load replaces the whole tree, and a key missing
// from the text leaves that sub-record new and empty, never absent. Keys a
// newer build wrote are kept through a read and write (Save).
// The tree sits with the meta-game because it holds the meta-game's records; the
// saves layer below it knows only records, serializers and the save manager.
#pragma once

#include <string>

#include "meta/achievements/AchievementSave.h"
#include "meta/currency/CurrencySave.h"
#include "meta/inventory/InventorySave.h"
#include "meta/save/PlayerProgressSave.h"
#include "saves/Save.h"

namespace ZUM::Saves {

class FullSave : public MainSave {
  public:
    std::string gameVersion = "1.0.0";
    PlayerProgressSave playerProgressSave;
    AchievementSave achievements;
    InventorySave inventorySave;
    CurrencySave currencySave;

    template <class Fields>
    void VisitFields(Fields& f) {
        MainSave::VisitFields(f);
        f("gameVersion", gameVersion);
        f("playerProgressSave", playerProgressSave);
        f("achievements", achievements);
        f("inventorySave", inventorySave);
        f("currencySave", currencySave);
    }

    /// Stamps the application's version (SaveLocation::ApplicationVersion).
    void OnBeforeSerialize();
    void OnAfterDeserialize() {}
};

}  // namespace ZUM::Saves
