/*
 * Turns text into Base64 cipher text and back, using the caller's password and the installed salt
 * and IV. Both directions get their key from Key(), which keeps one process-wide cache entry, so
 * the cipher settings must be installed before the first call.
 */
#include "saves/AES.h"

#include <fmt/format.h>

#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "saves/SaveCipherSettings.h"

namespace ZUM::Saves {

namespace {
struct KeyCache {
    std::string password;
    std::string salt;
    std::string key;
};
KeyCache g_keyCache;
}  // namespace

const std::string& AES::SaltKey() {
    return SaveCipherSettings::Current().salt;
}
const std::string& AES::VIKey() {
    return SaveCipherSettings::Current().iv;
}

const std::string& AES::Key(std::string_view password) {
    const std::string& salt = SaltKey();
    // Password and salt are both compared, so a change of either derives the key again. The
    // returned reference is to the cache itself, and the next derivation changes what it shows.
    if (g_keyCache.key.empty() || g_keyCache.password != password || g_keyCache.salt != salt) {
        g_keyCache.key = engine::crypto::Pbkdf2HmacSha1(password, salt, ITERATIONS, KeyLength / 8);
        g_keyCache.password = std::string(password);
        g_keyCache.salt = salt;
    }
    return g_keyCache.key;
}

std::string AES::Encrypt(std::string_view value, std::string_view password) {
    std::string padded(value);
    // Rounds up to whole blocks, because the cipher call adds no padding: 17 bytes become (17 +
    // 15) / 16 * 16 = 32, while 16 stay 16 and 0 stay 0.
    padded.resize((value.size() + engine::crypto::AES_BLOCK - 1) / engine::crypto::AES_BLOCK *
                      engine::crypto::AES_BLOCK,
                  '\0');
    auto cipher = engine::crypto::Aes128CbcEncryptNoPadding(Key(password), VIKey(), padded);
    if (!cipher) throw SaveWriteError("AES: enciphering failed");
    return engine::crypto::Base64Encode(*cipher);
}

std::string AES::Decrypt(std::string_view value, std::string_view password) {
    auto bytes = engine::crypto::Base64Decode(value);
    if (!bytes) throw CipherError("the cipher text is not valid Base64");
    if (bytes->size() % engine::crypto::AES_BLOCK != 0)
        throw CipherError(
            fmt::format("the cipher text is {} bytes, not whole 16-byte blocks", bytes->size()));
    auto plain = engine::crypto::Aes128CbcDecryptNoPadding(Key(password), VIKey(), *bytes);
    if (!plain) throw CipherError("AES: deciphering failed");
    while (!plain->empty() && plain->back() == '\0') plain->pop_back();
    // The text lives inside the result object, so a plain return would copy it.
    return std::move(*plain);
}

}  // namespace ZUM::Saves
