// Parsing the decimal text that SecureFloat and SecureLong keep (locale-free).
#pragma once

#include <fmt/format.h>

#include <charconv>
#include <string>

#include "saves/SecureSeal.h"

namespace ZUM::Saves::detail {

template <class T>
T ParseSecureText(const std::string& text, const char* holder) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        throw TamperError(fmt::format("{}: the stored text is not a number", holder));
    return value;
}

}  // namespace ZUM::Saves::detail
