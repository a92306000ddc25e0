// The errors of the save system.
//
// SaveFileError: a save file or enciphered text that cannot be used (damage of
// some kind, named by SaveDamage). Callers that load at start-up catch it and
// recover (SaveSystem<T>::FromStorageOrRecover); it never means a programming
// mistake. SaveSetupError: the save system itself is not set up (no data
// folder, no cipher settings): nothing is wrong with any file, so nothing may
// be moved aside or overwritten. SaveAccessError: a save file that is there but
// may not be opened (no permission) or is not a regular file (a FIFO, a
// folder): its contents are unknown, not damaged, so it is left where it is and
// not overwritten. SaveWriteError: a write that did not happen.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ZUM::Saves {

enum class SaveDamage {
    None,
    Unreadable,      // exists but reading it failed (I/O error)
    TooLarge,        // over FileSerializer::MAX_FILE_BYTES; refused before any work
    Undecipherable,  // missing cipher line, bad Base64, not whole 16-byte blocks
    HashMismatch,    // the hash line does not match the cipher text
    InvalidJson,     // deciphered, but not JSON, or JSON whose values do not fit the record
};

std::string_view SaveDamageName(SaveDamage damage);

class SaveFileError : public std::runtime_error {
  public:
    SaveFileError(SaveDamage damage, const std::string& message)
        : std::runtime_error(message), damage_(damage) {}
    SaveDamage Damage() const { return damage_; }

  private:
    SaveDamage damage_;
};

class SaveSetupError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SaveAccessError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class SaveWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace ZUM::Saves
