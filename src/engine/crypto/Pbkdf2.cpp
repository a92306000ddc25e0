/*
 * Turns a password and a salt into a key with one OpenSSL call, reporting bad parameters and
 * OpenSSL failures alike as std::runtime_error.
 */
#include "engine/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine::crypto {

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           std::size_t length) {
    if (iterations < 1 || length == 0) throw std::runtime_error("PBKDF2: bad parameters");
    // OpenSSL writes the raw key bytes straight into this string, so it must have its full length
    // before the call.
    std::string key(length, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(),
                          static_cast<int>(length),
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw std::runtime_error("PBKDF2: key derivation failed");
    return key;
}

}  // namespace engine::crypto
