#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "backend/sdl/PreferredLocales.h"

namespace backend::sdl {

namespace {

// navigator.languages (or the single navigator.language) joined with line feeds; the
// caller frees the text.
// clang-format off
EM_JS(char*, BrowserLanguages, (), {
    var list = navigator.languages && navigator.languages.length ? navigator.languages
                                                                 : [navigator.language || ""];
    var text = list.join("\n");
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// clang-format on

}  // namespace

std::vector<std::string> PreferredLocales() {
    std::unique_ptr<char, decltype(&std::free)> text(BrowserLanguages(), &std::free);
    std::vector<std::string> codes;
    if (!text) return codes;
    std::istringstream lines(text.get());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) codes.push_back(line);
    return codes;
}

}  // namespace backend::sdl
