// Where the application keeps its files.
//
// - Data folder: persistent (the save file, preferences, the device id). By
//   default the platform's per-user folder for the app (SDL's pref path, the
//   user's XDG data folder on Linux).
// - Cache folder: temporary files the platform may delete (the shared score
//   picture). By default the user's XDG cache folder for the app.
// Both move under one folder given by the app's --data-dir (the cache becomes
// its "cache" subfolder), which tests and the harness use. Set it before the
// first file access: paths are fixed at first use. Folders are created when
// first asked for. Reach it through engine.Service<engine::AppFolders>().
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

class AppFolders {
  public:
    /// Puts the data folder at `dir` and the cache folder at `dir`/cache.
    void SetDataDir(std::filesystem::path dir);
    /// The persistent data folder (created if missing).
    const std::filesystem::path& DataFolder();
    /// The temporary cache folder (created if missing).
    const std::filesystem::path& CacheFolder();
    /// The preferences store's file in the data folder.
    std::filesystem::path PrefsFile() { return DataFolder() / "preferences.json"; }

  private:
    std::optional<std::filesystem::path> override_;
    std::optional<std::filesystem::path> data_;
    std::optional<std::filesystem::path> cache_;
};

}  // namespace engine
