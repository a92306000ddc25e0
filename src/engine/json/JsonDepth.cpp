#include "engine/json/JsonDepth.h"

#include <fmt/format.h>

#include <string>

namespace engine::json {

bool NestsDeeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > limit) return true;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return false;
}

std::string_view TooDeepText() {
    static const std::string text =
        fmt::format("arrays and objects nest more than {} levels deep", MAX_JSON_DEPTH);
    return text;
}

nlohmann::json ParseOrDiscard(std::string_view text) {
    if (NestsDeeperThan(text)) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace engine::json
