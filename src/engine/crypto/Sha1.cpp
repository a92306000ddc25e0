/*
 * Hashes a byte range with one OpenSSL call and writes bytes as hexadecimal text; the hex digest
 * is the first result passed through the second.
 */
#include "engine/crypto/Sha1.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine::crypto {

Sha1Digest Sha1(std::string_view bytes) {
    Sha1Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1 ||
        length != SHA1_SIZE)
        throw std::runtime_error("SHA-1 digest failed");
    return digest;
}

std::string HexLower(const std::uint8_t* bytes, std::size_t count) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out(count * 2, '0');
    for (std::size_t i = 0; i < count; ++i) {
        // High nibble first, so 0x3a becomes "3a": 0x3a >> 4 is 3, and 0x3a & 0x0f is 10, the
        // digit 'a'.
        out[2 * i] = DIGITS[bytes[i] >> 4];
        out[2 * i + 1] = DIGITS[bytes[i] & 0x0f];
    }
    return out;
}

std::string Sha1Hex(std::string_view bytes) {
    const Sha1Digest d = Sha1(bytes);
    return HexLower(d.data(), d.size());
}

}  // namespace engine::crypto
