/*
 * Keeps damaged or partly readable save files on disk under a new name and puts the outcome of a
 * load into a single log line. The caller first calls KeepAside or CopyAside, stores the returned
 * path in the report, and only then passes that report to LogRecovery or LogRepair, which read it
 * and change nothing. An empty path means failure: for the save file itself the caller turns it
 * into writesBlocked, and the log line then says that saving is off.
 */
#include "saves/SaveRecovery.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/DamagedFileName.h"

namespace ZUM::Saves {

std::string_view SaveLoadStatusName(SaveLoadStatus status) {
    switch (status) {
        case SaveLoadStatus::NotConfigured:
            return "not configured";
        case SaveLoadStatus::NoFile:
            return "no file";
        case SaveLoadStatus::Loaded:
            return "loaded";
        case SaveLoadStatus::RestoredFromBackup:
            return "restored from backup";
        case SaveLoadStatus::StartedFresh:
            return "started fresh";
        case SaveLoadStatus::NotOpened:
            return "not opened";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

namespace recovery {

std::filesystem::path KeepAside(const std::filesystem::path& file, std::string* error) {
    const std::time_t now = std::time(nullptr);
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = engine::DamagedFileName(file, now, n);
        std::error_code ec;
        // A name whose check fails counts as taken, because a POSIX rename silently replaces an
        // existing target.
        if (std::filesystem::exists(aside, ec) || ec) continue;
        if (std::rename(file.c_str(), aside.c_str()) == 0) return aside;
        // A failed rename ends the search; only taken names lead to another try. `error` may be
        // null, as it is for the backup.
        if (error) *error = std::strerror(errno);
        return {};
    }
    if (error) *error = "no free name to keep it under";
    return {};
}

std::filesystem::path CopyAside(const std::filesystem::path& file, std::string* error) {
    const std::time_t now = std::time(nullptr);
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = engine::DamagedFileName(file, now, n);
        std::error_code ec;
        if (std::filesystem::exists(aside, ec) || ec) continue;
        // Without copy options an existing target is an error, not overwritten. The original stays
        // because the repaired record is written back to it.
        if (std::filesystem::copy_file(file, aside, ec) && !ec) return aside;
        if (error) *error = ec.message();
        return {};
    }
    if (error) *error = "no free name to keep it under";
    return {};
}

void LogRepair(const std::filesystem::path& file, const SaveLoadReport& r,
               const std::string& copyError) {
    // Two fields a and b give "has 2 values that do not fit (a; b); they take their default"; one
    // gives "1 value that does" and "it takes its".
    std::string line = fmt::format(
        "Save file {} has {} {} not fit ({}); {} {} default and everything else is kept",
        file.string(), r.repairedFields.size(),
        r.repairedFields.size() == 1 ? "value that does" : "values that do",
        fmt::join(r.repairedFields, "; "), r.repairedFields.size() == 1 ? "it takes" : "they take",
        r.repairedFields.size() == 1 ? "its" : "their");
    if (r.keptAs.empty())
        line += fmt::format(
            "; could not keep a copy ({}), so saving is off this session to leave it "
            "untouched",
            copyError);
    else
        line += fmt::format("; a copy is kept as {}", r.keptAs.string());
    engine::log::Error(line);
}

void LogRecovery(const std::filesystem::path& file, const std::filesystem::path& backup,
                 const SaveLoadReport& r, const std::string& asideError) {
    std::string line = fmt::format("Save file {} is damaged ({}: {})", file.string(),
                                   SaveDamageName(r.damage), r.detail);
    if (r.keptAs.empty())
        line += fmt::format(
            "; could not keep it aside ({}), so saving is off this session to "
            "leave it untouched",
            asideError);
    else
        line += fmt::format("; kept it as {}", r.keptAs.string());
    if (r.status == SaveLoadStatus::RestoredFromBackup) {
        line += fmt::format("; restored the backup {}", backup.string());
    } else {
        // No damage here means there was no backup file, since a readable one would have set
        // RestoredFromBackup.
        if (r.backupDamage != SaveDamage::None)
            line += fmt::format(
                "; the backup is damaged too ({}), kept it as {}", SaveDamageName(r.backupDamage),
                r.backupKeptAs.empty() ? std::string("(not moved)") : r.backupKeptAs.string());
        else
            line += "; no backup";
        line += "; starting from a fresh save";
    }
    engine::log::Error(line);
}

}  // namespace recovery
}  // namespace ZUM::Saves
