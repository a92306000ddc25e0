/*
 * Passes text through three checks in turn, nesting, syntax and top-level type, and the first that
 * fails puts its reason in `error`.
 */
#include "engine/json/JsonObject.h"

#include "engine/json/JsonDepth.h"

namespace engine::json {

std::optional<nlohmann::json> ParseJsonObject(std::string_view text, std::string& error) {
    if (NestsDeeperThan(text)) {
        error = std::string(TooDeepText());
        return std::nullopt;
    }
    // The final false turns exceptions off, so malformed text comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "the document must be a JSON object";
        return std::nullopt;
    }
    return doc;
}

}  // namespace engine::json
