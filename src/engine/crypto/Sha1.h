// SHA-1 digests (OpenSSL EVP), as raw bytes or as lower-case hexadecimal text.
//
// Byte buffers are std::string / std::string_view throughout the crypto
// helpers: they hold arbitrary bytes, not text. SHA-1 is used here for file
// integrity checks against accidental damage and casual edits, not as a
// security boundary.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::crypto {

inline constexpr std::size_t SHA1_SIZE = 20;
using Sha1Digest = std::array<std::uint8_t, SHA1_SIZE>;

Sha1Digest Sha1(std::string_view bytes);
/// 40 lower-case hexadecimal digits, no separators.
std::string Sha1Hex(std::string_view bytes);
/// Each byte as two lower-case hexadecimal digits, no separators.
std::string HexLower(const std::uint8_t* bytes, std::size_t count);

}  // namespace engine::crypto
