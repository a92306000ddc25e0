// The file-level half of recovering from a damaged save: moving damaged files
// aside under a new name (never deleting them) and writing the one log line
// that says what happened. SaveSystem<T>::FromStorageOrRecover drives it.
#pragma once

#include <filesystem>
#include <string>

#include "saves/SaveLoadReport.h"

namespace ZUM::Saves::recovery {

/// Renames `file` to "<file>.damaged-<UTC time>[-n]" (a name not yet taken).
/// Returns the new path, or "" (with `error` set) when it could not be moved.
std::filesystem::path KeepAside(const std::filesystem::path& file, std::string* error);

/// Copies `file` to "<file>.damaged-<UTC time>[-n]" (a name not yet taken), leaving it
/// in place. Returns the copy's path, or "" (with `error` set) when it could not be made.
std::filesystem::path CopyAside(const std::filesystem::path& file, std::string* error);

/// Logs a load that dropped some values (report.repairedFields) as one error line.
void LogRepair(const std::filesystem::path& file, const SaveLoadReport& report,
               const std::string& copyError);

/// Logs the outcome of a recovery as one error line.
void LogRecovery(const std::filesystem::path& file, const std::filesystem::path& backup,
                 const SaveLoadReport& report, const std::string& asideError);

}  // namespace ZUM::Saves::recovery
