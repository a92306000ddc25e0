#include "app/harness/KeyNames.h"

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_scancode.h>

namespace app::harness {

std::optional<std::string> CanonicalKeyName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (name.size() == 1) {
        // A printable character names its own key; letters are spelt upper case, as SDL does.
        const char c = name[0];
        if (c < '!' || c > '~') return std::nullopt;
        if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
        return std::string(1, c);
    }
    const std::string owned(name);
    const SDL_Scancode code = SDL_GetScancodeFromName(owned.c_str());  // case-insensitive
    if (code == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    const char* canonical = SDL_GetScancodeName(code);
    if (!canonical || !*canonical) return std::nullopt;
    return std::string(canonical);
}

}  // namespace app::harness
