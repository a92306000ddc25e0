// Date texts and configuration JSON come from servers and files: the date
// reader must come back for any text, and the JSON member reader must
// never throw, whatever the document and key.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "services/web/WebUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::log::SetStderrEnabled(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)WebUtils::StringToTimestamp(text);

    // The first line is a key, the rest a document.
    const std::size_t cut = text.find('\n');
    const std::string key = text.substr(0, cut);
    const auto doc = nlohmann::json::parse(
        cut == std::string::npos ? std::string() : text.substr(cut + 1), nullptr, false);
    std::optional<nlohmann::json> value;
    const bool found = WebUtils::TryParseJSON(doc, key, value, false);
    if (found != value.has_value()) __builtin_trap();
    return 0;
}
