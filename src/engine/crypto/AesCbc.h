// AES-128 in CBC mode without padding (OpenSSL EVP with padding switched off).
//
// The caller pads: the input must already be a whole number of 16-byte blocks.
// An empty input gives an empty output. Results are empty optionals when the
// key or IV has the wrong size, the input is not whole blocks, or OpenSSL fails.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::crypto {

inline constexpr std::size_t AES_BLOCK = 16;
inline constexpr std::size_t AES128_KEY = 16;

std::optional<std::string> Aes128CbcEncryptNoPadding(std::string_view key, std::string_view iv,
                                                     std::string_view plain);
std::optional<std::string> Aes128CbcDecryptNoPadding(std::string_view key, std::string_view iv,
                                                     std::string_view cipher);

}  // namespace engine::crypto
