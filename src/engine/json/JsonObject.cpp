/*
 * Parses text and accepts it only when its top level is an object.
 */
#include "engine/json/JsonObject.h"

namespace engine::json {

std::optional<nlohmann::json> ParseJsonObject(std::string_view text, std::string& error) {
    // With exceptions off, bad text yields a discarded value instead of a throw.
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
