// The device's preferred languages, most wanted first, as codes like "de-AT",
// "pt" or "en-US". On a desktop they are SDL's preferred locales (the system's
// language settings: LANGUAGE, LANG and the like on Linux); in the browser they
// are the page's navigator.languages. Empty when the platform tells nothing.
// Asked once at start, before the locale in use is chosen (L10n::BestLocale).
#pragma once

#include <string>
#include <vector>

namespace backend::sdl {

std::vector<std::string> PreferredLocales();

}  // namespace backend::sdl
