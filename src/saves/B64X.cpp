/*
 * Scrambles bytes with a repeating XOR key and carries them as Base64. XOR with the same key
 * undoes itself, so both directions share Encode, which changes its argument in place.
 */
#include "saves/B64X.h"

#include <stdexcept>

#include "engine/crypto/Base64.h"

namespace ZUM::Saves {

std::string& B64X::Encode(std::string& bytes, std::string_view key) {
    // An empty key would make the modulo below divide by zero.
    if (key.empty()) throw std::invalid_argument("B64X: the key must not be empty");
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
    return bytes;
}

std::string B64X::Encrypt(std::string_view value, std::string_view key) {
    std::string bytes(value);
    return engine::crypto::Base64Encode(Encode(bytes, key));
}

std::string B64X::Decrypt(std::string_view value, std::string_view key) {
    auto bytes = engine::crypto::Base64Decode(value);
    if (!bytes) throw std::invalid_argument("B64X: the text is not valid Base64");
    return Encode(*bytes, key);
}

}  // namespace ZUM::Saves
