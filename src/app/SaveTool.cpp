/*
 * Prepares the save system for a run and carries out the command-line tools that decode and encode
 * its files. A game start goes through ConfigureSaves, which records the version and data folder
 * and then loads the cipher settings. The tools need no data folder, so they begin with
 * EnsureCipher and work on the paths they are given. Both routes install into the same
 * process-wide SaveCipherSettings. The encoding tools read and check their input before they touch
 * the output, so bad input leaves an existing output file as it was.
 */
#include "app/SaveTool.h"

#include <cstdlib>
#include <optional>
#include <ostream>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/FieldJson.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/ReadFile.h"
#include "engine/platform/StopSignal.h"
#include "meta/save/FullSave.h"
#include "saves/FileSerializer.h"
#include "saves/SaveCipherSettings.h"
#include "saves/SaveErrors.h"
#include "saves/SaveLocation.h"

namespace app {

using ZUM::Saves::FileSerializer;

std::filesystem::path SaveCipherSettingsFile() {
    // A variable that is set but empty counts as unset, so the shipped file is used.
    if (const char* custom = std::getenv("VANTLE_SAVE_CIPHER_FILE"); custom && *custom)
        return custom;
    return std::filesystem::path(VANTLE_ASSET_DIR) / "Config" / "save_cipher.json";
}

bool InstallSaveCipherSettings(const std::filesystem::path& file) {
    std::string error;
    auto settings = ZUM::Saves::SaveCipherSettings::FromFile(file, &error);
    if (!settings) {
        engine::log::Error(error + "; saves are neither read nor written");
        return false;
    }
    // Reached only with settings that loaded, so a failed load leaves whatever was installed
    // before in place.
    ZUM::Saves::SaveCipherSettings::Install(std::move(*settings));
    return true;
}

bool ConfigureSaves(const std::filesystem::path& persistentDataFolder) {
    ZUM::Saves::SaveLocation::SetApplicationVersion(VANTLE_VERSION);
    std::error_code ec;
    std::filesystem::create_directories(persistentDataFolder, ec);
    // The error code is tested, not the return value, because create_directories also returns
    // false when the folder already exists.
    if (ec) {
        engine::log::Error("Cannot create the data folder {}: {}; saves are off",
                           persistentDataFolder.string(), ec.message());
        return false;
    }
    // Set only once the folder exists; a failure above returns with neither the folder nor the
    // cipher settings put in place.
    ZUM::Saves::SaveLocation::SetPersistentDataFolder(persistentDataFolder);
    return InstallSaveCipherSettings();
}

bool ConfigureSaves(engine::Engine& engine) {
    const std::string& version = engine.Service<engine::AppInfo>().Version();
    const bool ok = ConfigureSaves(engine.Service<engine::AppFolders>().DataFolder());
    // Must follow the call above, which sets VANTLE_VERSION and would overwrite this one. A
    // version equal to that of a default AppInfo means the app has set none of its own.
    if (version != engine::AppInfo{}.Version())
        ZUM::Saves::SaveLocation::SetApplicationVersion(version);
    return ok;
}

namespace {

// Unlike InstallSaveCipherSettings, keeps settings that are already installed and reports a
// failure on the tool's error stream instead of the log.
bool EnsureCipher(std::ostream& err) {
    if (ZUM::Saves::SaveCipherSettings::Installed()) return true;
    std::string error;
    auto settings = ZUM::Saves::SaveCipherSettings::FromFile(SaveCipherSettingsFile(), &error);
    if (!settings) {
        err << "vantle: " << error << "\n";
        return false;
    }
    ZUM::Saves::SaveCipherSettings::Install(std::move(*settings));
    return true;
}

}  // namespace

int SaveDecode(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
    if (!EnsureCipher(err)) return 1;
    const FileSerializer serializer = FileSerializer::AtPath(file);
    if (!serializer.Exists()) {
        err << "vantle: " << file.string() << ": no such file\n";
        return 1;
    }
    try {
        // Read returns the whole text before anything is inserted, so a file that makes it throw
        // leaves `out` untouched.
        out << serializer.Read() << "\n";
        return 0;
    } catch (const std::exception& e) {
        err << "vantle: " << e.what() << "\n";
        return 1;
    }
}

namespace {

/// The text of an input file (at most MAX_FILE_BYTES), or none with the error on `err`.
std::optional<std::string> ReadInput(const std::filesystem::path& file, std::ostream& err) {
    engine::ReadResult in = engine::ReadFileLimited(file, FileSerializer::MAX_FILE_BYTES);
    if (in.status != engine::ReadStatus::Ok) {
        err << "vantle: cannot read " << file.string() << ": "
            << engine::ReadFailureText(in, FileSerializer::MAX_FILE_BYTES) << "\n";
        return std::nullopt;
    }
    // The explicit move is needed because a member of a local is not moved by a plain return.
    return std::move(in.bytes);
}

/// The text of a JSON file that fits the save record, or none with the error on `err`.
std::optional<std::string> ReadSaveJson(const std::filesystem::path& jsonFile, std::ostream& err) {
    std::optional<std::string> text = ReadInput(jsonFile, err);
    if (!text) return std::nullopt;
    try {
        // Refuse text the game would treat as a damaged save.
        engine::json::FromJsonText<ZUM::Saves::FullSave>(*text);
    } catch (const std::exception& e) {
        err << "vantle: " << jsonFile.string() << ": " << e.what() << "\n";
        return std::nullopt;
    }
    // The parsed record was only a check: callers get the file's own text, not a re-serialised
    // copy.
    return text;
}

}  // namespace

int SaveEncode(const std::filesystem::path& jsonFile, const std::filesystem::path& out,
               std::ostream& err) {
    if (!EnsureCipher(err)) return 1;
    const std::optional<std::string> text = ReadSaveJson(jsonFile, err);
    if (!text) return 1;
    try {
        FileSerializer::AtPath(out).Write(*text);
        return 0;
    } catch (const std::exception& e) {
        err << "vantle: " << e.what() << "\n";
        return 1;
    }
}

int SaveWriteLoop(const std::filesystem::path& jsonA, const std::filesystem::path& jsonB,
                  const std::filesystem::path& out, long count, std::ostream& progress,
                  std::ostream& err) {
    if (!EnsureCipher(err)) return 1;
    const std::optional<std::string> a = ReadSaveJson(jsonA, err);
    // B is read only when A was good, so the one test below covers both, and only the first bad
    // file is reported.
    const std::optional<std::string> b = a ? ReadSaveJson(jsonB, err) : std::nullopt;
    if (!b) return 1;
    const FileSerializer file = FileSerializer::AtPath(out);
    // A count of 0 still checks both inputs, then writes nothing and returns 0.
    for (long k = 1; k <= count; ++k) {
        progress << "begin " << k << std::endl;
        try {
            // Odd writes take A and even ones B: a count of 3 writes A, B, A.
            file.Write(k % 2 ? *a : *b);
        } catch (const std::exception& e) {
            err << "vantle: write " << k << ": " << e.what() << "\n";
            return 1;
        }
        progress << "end " << k << std::endl;
        // SIGTERM or SIGINT: the write in hand is finished; no other is begun.
        if (engine::stop_signal::Received()) return engine::stop_signal::ExitCode(0);
    }
    return 0;
}

int TextResourceEncode(const std::filesystem::path& jsonFile, const std::filesystem::path& out,
                       std::ostream& err) {
    if (!EnsureCipher(err)) return 1;
    // ReadSaveJson would be too strict here: a resource must be JSON but need not fit the save
    // record.
    const std::optional<std::string> text = ReadInput(jsonFile, err);
    if (!text) return 1;
    try {
        // A resource the game could not read as JSON would be shipped broken.
        engine::json::ParseJson(*text);
    } catch (const std::exception& e) {
        err << "vantle: " << jsonFile.string() << ": " << e.what() << "\n";
        return 1;
    }
    const engine::WriteResult written =
        engine::WriteFileAtomically(out, FileSerializer::PrepareText(*text));
    // This write reports failure in its result, whereas FileSerializer::Write reports it by
    // throwing.
    if (!written) {
        err << "vantle: cannot write " << out.string() << ": " << written.error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace app
