// Key-name rules shared by the input state and the input module: names are
// SDL key names, compared without regard to ASCII case, and the Android back
// key is the same key as Escape (the platform reports the device's back key as
// Escape).
#pragma once

#include <string_view>

namespace engine {

/// True when the two key names differ at most in ASCII case.
bool KeyNamesEqual(std::string_view a, std::string_view b);
/// "Escape" for the back keys ("AC Back"), otherwise the name itself.
std::string_view CanonicalKeyName(std::string_view name);

}  // namespace engine
