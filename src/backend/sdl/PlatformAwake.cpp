/*
 * Turns keep-on requests into SDL screen saver calls through a lambda that captures nothing.
 */
#include <SDL.h>

#include "backend/sdl/PlatformAwake.h"

namespace backend::sdl {

engine::ScreenAwake::Keeper PlatformScreenKeeper() {
    return [](bool keepOn) {
        if (keepOn)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    };
}

}  // namespace backend::sdl
