// The four fixed values of the save-file format: the cipher password, the
// suffix hashed with the cipher text, the key-derivation salt and the AES
// initialisation vector.
//
// They are settings, not code: the shipped values live in
// assets/Config/save_cipher.json, which the app installs at start-up (a studio
// may point it at its own file). Every build must use the same values to read
// the files that other builds wrote. Nothing here prints or logs a value:
// errors name the key only.
//
// Install() is process-wide and single-threaded (call it before any save is
// read or written; tests install the shipped file per test).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ZUM::Saves {

struct SaveCipherSettings {
    std::string password;    // "password": cipher password (UTF-8 bytes feed the key derivation)
    std::string hashSuffix;  // "hashSuffix": joined to the cipher text after "|" before hashing
    std::string salt;        // "salt": PBKDF2 salt (UTF-8 bytes)
    std::string iv;          // "iv": AES initialisation vector, exactly 16 bytes

    /// Parses the settings JSON; on failure returns nothing and sets `error`.
    static std::optional<SaveCipherSettings> FromJsonText(std::string_view text,
                                                          std::string* error);
    static std::optional<SaveCipherSettings> FromFile(const std::filesystem::path& file,
                                                      std::string* error);

    /// Makes these the settings every save read and write uses.
    static void Install(SaveCipherSettings settings);
    static void Uninstall();
    static bool Installed();
    /// The installed settings; throws SaveSetupError when none are installed.
    static const SaveCipherSettings& Current();
};

}  // namespace ZUM::Saves
