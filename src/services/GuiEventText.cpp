/*
 * Converts floats and booleans to text and back for event payloads. Both readers trim first and
 * fall back to 0 or false instead of reporting an error, so a caller cannot tell bad text from a
 * real zero.
 */
#include "services/GuiEventText.h"

#include <fmt/format.h>
#include <charconv>

namespace ZUM::Managers::GuiEventText {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string FromFloat(float value) {
    return fmt::format("{}", value);
}

float ToFloat(std::string_view text) {
    text = Trim(text);
    // from_chars rejects a leading '+', so one is dropped here: "+5" gives 5, while "+-5" keeps
    // its '+' and fails to 0.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return 0;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A partial read counts as a failure: "3,5" stops at the comma and gives 0, as does "1e50",
    // which is out of float range.
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    return value;
}

std::string FromBool(bool value) {
    return value ? "True" : "False";
}

bool ToBool(std::string_view text) {
    return EqualsIgnoringCase(Trim(text), "true");
}

}  // namespace ZUM::Managers::GuiEventText
