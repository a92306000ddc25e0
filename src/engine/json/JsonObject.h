// Reads a settings-style document: text that must be one JSON object.
// Callers that report a bad document to a person use the error texts as they
// stand ("not valid JSON", "the document must be a JSON object").
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

/// The object `text` holds; on failure nothing, with `error` saying why.
std::optional<nlohmann::json> ParseJsonObject(std::string_view text, std::string& error);

}  // namespace engine::json
