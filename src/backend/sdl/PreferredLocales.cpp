/*
 * Copies SDL's list of preferred locales into codes, joining language and country with a hyphen.
 */
#include "backend/sdl/PreferredLocales.h"

#include <SDL.h>

namespace backend::sdl {

std::vector<std::string> PreferredLocales() {
    std::vector<std::string> codes;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return codes;
    for (const SDL_Locale* l = locales; l->language; ++l) {
        std::string code = l->language;
        if (l->country) code += std::string("-") + l->country;
        codes.push_back(std::move(code));
    }
    // The caller owns SDL's list; the codes are copies.
    SDL_free(locales);
    return codes;
}

}  // namespace backend::sdl
