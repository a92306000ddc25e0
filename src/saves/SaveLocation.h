// Where save files live and which version string the game stamps into them.
//
// The app sets the persistent data folder once at start-up (tests set a fresh
// temporary folder per test). Until then the folder is empty, meaning "not
// configured": loads start from fresh records and writes are refused with an
// error, so nothing is ever written to a folder nobody chose.
// Process-wide, main thread only.
#pragma once

#include <filesystem>
#include <string>

namespace ZUM::Saves {

class SaveLocation {
  public:
    static void SetPersistentDataFolder(std::filesystem::path folder);
    static const std::filesystem::path& PersistentDataFolder();
    static bool Configured();

    /// The application's version string, stamped into FullSave.gameVersion on write.
    static void SetApplicationVersion(std::string version);
    /// "1.0.0" until the app sets it.
    static const std::string& ApplicationVersion();
};

}  // namespace ZUM::Saves
