// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
//
// Decoding is strict: the text length must be a multiple of 4, only the
// alphabet may appear, and "=" only as one or two final characters. White
// space is not skipped. Anything else gives an empty optional.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::crypto {

std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine::crypto
