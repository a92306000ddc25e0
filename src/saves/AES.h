// The save format's cipher: AES-128-CBC with a key derived by PBKDF2-HMAC-SHA1
// (1000 iterations, 16 bytes) from a password and the salt setting, the IV
// setting, and zero padding (no extra block when the input is already whole
// blocks, so "" enciphers to ""). Cipher text travels as Base64.
//
// The derived key is kept for the last password and salt used: deriving costs
// a thousand HMACs, and every save would otherwise pay it twice.
#pragma once

#include <string>
#include <string_view>

#include "saves/SaveErrors.h"

namespace ZUM::Saves {

/// A cipher text that cannot be deciphered (a SaveFileError of kind Undecipherable).
class CipherError : public SaveFileError {
  public:
    explicit CipherError(const std::string& message)
        : SaveFileError(SaveDamage::Undecipherable, message) {}
};

class AES {
  public:
    static constexpr int KeyLength = 128;  // bits; the key is KeyLength / 8 bytes
    static constexpr int ITERATIONS = 1000;

    /// The salt and IV settings (SaveCipherSettings); throw SaveSetupError when not installed.
    static const std::string& SaltKey();
    static const std::string& VIKey();

    /// Base64 of the enciphered bytes of `value`.
    static std::string Encrypt(std::string_view value, std::string_view password);
    /// The deciphered bytes with trailing NUL bytes removed; throws CipherError.
    static std::string Decrypt(std::string_view value, std::string_view password);

  private:
    static const std::string& Key(std::string_view password);
};

}  // namespace ZUM::Saves
