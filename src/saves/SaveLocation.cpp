/*
 * Keeps the folder and the version in two file-local globals that every caller shares; an empty
 * folder path itself serves as the not-configured flag.
 */
#include "saves/SaveLocation.h"

namespace ZUM::Saves {

namespace {
std::filesystem::path g_folder;
std::string g_version = "1.0.0";
}  // namespace

void SaveLocation::SetPersistentDataFolder(std::filesystem::path folder) {
    g_folder = std::move(folder);
}
const std::filesystem::path& SaveLocation::PersistentDataFolder() {
    // A reference to the global, so a later set shows through it.
    return g_folder;
}
bool SaveLocation::Configured() {
    return !g_folder.empty();
}

void SaveLocation::SetApplicationVersion(std::string version) {
    g_version = std::move(version);
}
const std::string& SaveLocation::ApplicationVersion() {
    return g_version;
}

}  // namespace ZUM::Saves
