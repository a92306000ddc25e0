// Setting up the save system for a run, and the support tools behind
// `vantle --save-decode FILE`, `vantle --save-encode JSONFILE OUT`,
// `vantle --text-resource-encode JSONFILE OUT` and the crash-test writer
// `vantle --save-write-loop A B OUT N`.
//
// The cipher settings come from the shipped assets/Config/save_cipher.json, or
// from the file named by the environment variable VANTLE_SAVE_CIPHER_FILE (a
// studio's own keys). Their values are never printed.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace engine {
class Engine;
}

namespace app {

/// The cipher settings file this run uses.
std::filesystem::path SaveCipherSettingsFile();
/// Loads and installs the cipher settings; logs an error and returns false when
/// the file is missing or invalid (saves are then neither read nor written).
bool InstallSaveCipherSettings(const std::filesystem::path& file = SaveCipherSettingsFile());
/// Everything the save system needs before the save manager is added: cipher
/// settings, the persistent data folder (created when missing), the version string.
bool ConfigureSaves(const std::filesystem::path& persistentDataFolder);
/// The same with the engine's data folder (AppFolders) and version (AppInfo); the
/// version is the app's own when it has set none.
bool ConfigureSaves(engine::Engine& engine);

/// Prints the save file's JSON text and a line feed to `out` (exit code 0), or
/// the error to `err` (exit code 1: missing, damaged or unreadable file).
int SaveDecode(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
/// Writes `out` as a save file holding the JSON text of `jsonFile`, durably
/// (the previous `out`, if any, is kept as its backup). The text must be JSON
/// that fits the save record. Exit code 0, or 1 with the error on `err`.
int SaveEncode(const std::filesystem::path& jsonFile, const std::filesystem::path& out,
               std::ostream& err);
/// Writes `out` as an enciphered text resource (the two-line form the game's
/// text-resource reader deciphers, e.g. assets/Achievements/achievements_en-US.txt)
/// holding the text of `jsonFile`, which must be JSON. The write is atomic and keeps
/// no backup (resources live in the source tree). Exit code 0, or 1 with the error.
int TextResourceEncode(const std::filesystem::path& jsonFile, const std::filesystem::path& out,
                       std::ostream& err);
/// Writes `out` `count` times as SaveEncode does, with the texts of `jsonA` and
/// `jsonB` in turn (A first), printing "begin K" before and "end K" after write K
/// (from 1), each line flushed at once: a process killed while the last line is
/// "begin K" was killed inside a write. Exit code 0, or 1 with the error on `err`.
int SaveWriteLoop(const std::filesystem::path& jsonA, const std::filesystem::path& jsonB,
                  const std::filesystem::path& out, long count, std::ostream& progress,
                  std::ostream& err);

}  // namespace app
