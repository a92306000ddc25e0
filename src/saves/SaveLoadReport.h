// What happened when a save was loaded: the outcome that start-up (and later
// the GUI, to tell the player) can read from the save manager.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "saves/SaveErrors.h"

namespace ZUM::Saves {

enum class SaveLoadStatus {
    NotConfigured,       // no data folder or no cipher settings: fresh record, nothing written
    NoFile,              // first launch: fresh record
    Loaded,              // the save file was read
    RestoredFromBackup,  // the save file was damaged; the backup was read instead
    StartedFresh,        // the save file was damaged and no usable backup exists
    NotOpened,  // the save file may not be opened: fresh record, file left, nothing written
};

struct SaveLoadReport {
    SaveLoadStatus status = SaveLoadStatus::NoFile;
    /// What was wrong with the save file (None unless it was damaged).
    SaveDamage damage = SaveDamage::None;
    /// The error text of the damage or of the missing set-up.
    std::string detail;
    /// Where the damaged save file was moved (it is never deleted), or copied when
    /// only some of its values were dropped.
    std::filesystem::path keptAs;
    /// The values of a loaded file that did not fit and took their defaults.
    std::vector<std::string> repairedFields;
    /// What was wrong with the backup, when it was tried and was damaged too.
    SaveDamage backupDamage = SaveDamage::None;
    std::filesystem::path backupKeptAs;
    /// The damaged file could not be moved aside, or the file could not be opened:
    /// saving stays off this session so that it is not overwritten.
    bool writesBlocked = false;

    /// The save file was damaged and the record in memory did not come from it.
    bool Recovered() const {
        return status == SaveLoadStatus::RestoredFromBackup ||
               status == SaveLoadStatus::StartedFresh;
    }
    /// The save file was read, but some of its values took their defaults.
    bool Repaired() const { return status == SaveLoadStatus::Loaded && !repairedFields.empty(); }
};

std::string_view SaveLoadStatusName(SaveLoadStatus status);

}  // namespace ZUM::Saves
