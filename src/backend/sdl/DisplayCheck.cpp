#include "backend/sdl/DisplayCheck.h"

#include <cstdlib>

namespace backend::sdl {

bool DisplayNamed() {
#if defined(__EMSCRIPTEN__)
    return true;
#else
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return true;
    }
    return false;
#endif
}

}  // namespace backend::sdl
