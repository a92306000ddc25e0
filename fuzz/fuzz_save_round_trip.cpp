// Fuzz target for the save's round trip as the game makes it: the text is read
// into the save record field by field (as at start-up), written (as at every
// save and at quit), read again strictly and written again; the two writes must
// be equal. The first two bytes of the input give a nesting depth (0 to 65,535)
// and the third where the rest is wrapped that deep (an unknown key, which the
// record keeps and writes back; a known field; a list), so that documents far
// deeper than the input's length are tried: the reader must refuse what the
// writer could not copy or write back. A generic document read from outside
// goes the same way through the object reader. Only the documented errors may
// escape; anything else, or a round trip that changes the text, aborts.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/FieldJson.h"
#include "engine/json/JsonDepth.h"
#include "engine/json/JsonObject.h"
#include "meta/save/FullSave.h"

namespace {

using ZUM::Saves::FullSave;

std::string Repeat(std::string_view s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out.append(s);
    return out;
}

/// The rest of the input, wrapped `depth` levels deep in the way `kind` picks.
std::string Wrapped(std::string_view rest, std::size_t depth, std::uint8_t kind) {
    switch (kind % 4) {
        case 0:
            return std::string(rest);
        case 1:  // under a key the record does not know: kept and written back
            return "{\"x\":" + Repeat("[", depth) + std::string(rest) + Repeat("]", depth) + "}";
        case 2:  // where a record is expected
            return Repeat("{\"playerProgressSave\":", depth) + std::string(rest) +
                   Repeat("}", depth);
        default:  // in a list of records
            return "{\"achievements\":{\"achievementSaveObjects\":[" + Repeat("{\"a\":[", depth) +
                   std::string(rest) + Repeat("]}", depth) + "]}}";
    }
}

void SaveRoundTrip(const std::string& text) {
    FullSave first;
    std::vector<std::string> problems;
    try {
        engine::json::FromJsonTextRepairing(text, first, problems);
    } catch (const engine::json::JsonReadError&) {
        return;  // refused as a whole: the file would be kept aside as damaged
    }
    const std::string once = engine::json::ToJsonText(first);
    FullSave second;
    try {
        engine::json::FromJsonText(once, second);
    } catch (const engine::json::JsonReadError&) {
        std::abort();  // the game wrote a save it cannot read back
    }
    if (engine::json::ToJsonText(second) != once) std::abort();
}

void ObjectRoundTrip(const std::string& text) {
    std::string error;
    const std::optional<nlohmann::json> doc = engine::json::ParseJsonObject(text, error);
    if (!doc) return;
    const std::string once = doc->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::optional<nlohmann::json> again = engine::json::ParseJsonObject(once, error);
    if (!again || again->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) != once)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::size_t depth = static_cast<std::size_t>(data[0]) << 8 | data[1];
    const std::string_view rest(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::string text = Wrapped(rest, depth, data[2]);
    SaveRoundTrip(text);
    ObjectRoundTrip(text);
    return 0;
}
