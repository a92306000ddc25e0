/*
 * Decides from environment variables alone and tries no connection, so a variable naming a display
 * that does not answer still gives true.
 */
#include "backend/sdl/DisplayCheck.h"

#include <array>
#include <cstdlib>

namespace backend::sdl {

bool DisplayNamed() {
#if defined(__EMSCRIPTEN__)
    return true;
#else
    constexpr std::array<const char*, 3> kVariables = {"SDL_VIDEODRIVER", "DISPLAY",
                                                       "WAYLAND_DISPLAY"};
    for (const char* variable : kVariables) {
        const char* value = std::getenv(variable);
        // Set but empty counts as not set.
        if (value && *value) return true;
    }
    return false;
#endif
}

}  // namespace backend::sdl
