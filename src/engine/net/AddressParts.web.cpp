#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "engine/net/AddressParts.h"

namespace engine::net {

namespace {

// "scheme\nhost" from the browser's URL parser (no base: relative text is
// refused), or null when it does not parse. The caller frees the text.
EM_JS(char*, ParseWithBrowser, (const char* text), {
    var url;
    try {
        url = new URL(UTF8ToString(text));
    } catch (e) {
        return 0;
    }
    var parts = url.protocol.slice(0, -1) + "\n" + url.hostname;  // "https:" ends with its colon
    var size = lengthBytesUTF8(parts) + 1;
    var out = _malloc(size);
    stringToUTF8(parts, out, size);
    return out;
});

}  // namespace

std::optional<AddressParts> ParseAbsoluteAddress(const std::string& text) {
    std::unique_ptr<char, decltype(&std::free)> parsed(ParseWithBrowser(text.c_str()), &std::free);
    if (!parsed) return std::nullopt;
    const std::string parts(parsed.get());
    const auto split = parts.find('\n');
    return AddressParts{parts.substr(0, split), parts.substr(split + 1)};
}

}  // namespace engine::net
