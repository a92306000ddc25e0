#include <SDL.h>
#include <emscripten/html5.h>

#include "backend/sdl/TouchCancels.h"

namespace backend::sdl {

namespace {

Uint32 cancelType = 0;

EM_BOOL TouchCancelled(int, const EmscriptenTouchEvent* event, void*) {
    for (int i = 0; i < event->numTouches; ++i) {
        if (!event->touches[i].isChanged) continue;
        SDL_Event e{};
        e.type = cancelType;
        // SDL's finger ids in the browser are the touches' identifiers.
        e.user.code = static_cast<Sint32>(event->touches[i].identifier);
        SDL_PushEvent(&e);
    }
    return EM_TRUE;
}

}  // namespace

std::uint32_t RouteTouchCancels() {
    if (cancelType != 0) return cancelType;
    const Uint32 type = SDL_RegisterEvents(1);
    if (type == static_cast<Uint32>(-1)) return 0;
    cancelType = type;
    // Without a callback the canvas's touchcancel listeners (SDL's) are removed.
    emscripten_set_touchcancel_callback("#canvas", nullptr, EM_FALSE, nullptr);
    emscripten_set_touchcancel_callback("#canvas", nullptr, EM_FALSE, &TouchCancelled);
    return cancelType;
}

}  // namespace backend::sdl
