#include "app/SaveTool.h"

#include <cstdlib>
#include <ostream>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/FieldJson.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/ReadFile.h"
#include "saves/FileSerializer.h"
#include "saves/FullSave.h"
#include "saves/SaveCipherSettings.h"
#include "saves/SaveErrors.h"
#include "saves/SaveLocation.h"

namespace app {

using ZUM::Saves::FileSerializer;

std::filesystem::path SaveCipherSettingsFile() {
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
    ZUM::Saves::SaveCipherSettings::Install(std::move(*settings));
    return true;
}

bool ConfigureSaves(const std::filesystem::path& persistentDataFolder) {
    ZUM::Saves::SaveLocation::SetApplicationVersion(VANTLE_VERSION);
    std::error_code ec;
    std::filesystem::create_directories(persistentDataFolder, ec);
    if (ec) {
        engine::log::Error("Cannot create the data folder {}: {}; saves are off",
                           persistentDataFolder.string(), ec.message());
        return false;
    }
    ZUM::Saves::SaveLocation::SetPersistentDataFolder(persistentDataFolder);
    return InstallSaveCipherSettings();
}

bool ConfigureSaves(engine::Engine& engine) {
    const std::string& version = engine.Service<engine::AppInfo>().Version();
    const bool ok = ConfigureSaves(engine.Service<engine::AppFolders>().DataFolder());
    if (version != engine::AppInfo{}.Version())
        ZUM::Saves::SaveLocation::SetApplicationVersion(version);
    return ok;
}

namespace {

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
        out << serializer.Read() << "\n";
        return 0;
    } catch (const std::exception& e) {
        err << "vantle: " << e.what() << "\n";
        return 1;
    }
}

int SaveEncode(const std::filesystem::path& jsonFile, const std::filesystem::path& out,
               std::ostream& err) {
    if (!EnsureCipher(err)) return 1;
    engine::ReadResult in = engine::ReadFileLimited(jsonFile, FileSerializer::MAX_FILE_BYTES);
    if (in.status != engine::ReadStatus::Ok) {
        err << "vantle: cannot read " << jsonFile.string() << ": "
            << (in.status == engine::ReadStatus::Missing    ? "no such file"
                : in.status == engine::ReadStatus::TooLarge ? "larger than 1 MiB"
                                                            : in.error)
            << "\n";
        return 1;
    }
    try {
        // Refuse text the game would treat as a damaged save.
        engine::json::FromJsonText<ZUM::Saves::FullSave>(in.bytes);
        FileSerializer::AtPath(out).Write(in.bytes);
        return 0;
    } catch (const std::exception& e) {
        err << "vantle: " << jsonFile.string() << ": " << e.what() << "\n";
        return 1;
    }
}

}  // namespace app
