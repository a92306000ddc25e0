// PBKDF2 with HMAC-SHA1 (RFC 2898 / RFC 8018), through OpenSSL.
//
// Deriving is deliberately slow (one HMAC per iteration); callers that use the
// same password and salt again keep the result instead of deriving anew.
#pragma once

#include <string>
#include <string_view>

namespace engine::crypto {

/// `length` bytes derived from `password` and `salt` (both taken as raw bytes).
/// Throws std::runtime_error when OpenSSL refuses (iterations < 1, length 0).
std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           std::size_t length);

}  // namespace engine::crypto
