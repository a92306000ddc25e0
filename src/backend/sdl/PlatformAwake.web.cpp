#include <emscripten.h>

#include "backend/sdl/PlatformAwake.h"

namespace backend::sdl {

namespace {

// The body is JavaScript, which clang-format would take apart ("!==" into "!= =").
// clang-format off
EM_JS(void, WantScreenAwake, (int keepOn), {
    if (Module.vantleWakeLock) Module.vantleWakeLock.want(!!keepOn);
});
// clang-format on

}  // namespace

engine::ScreenAwake::Keeper PlatformScreenKeeper() {
    return [](bool keepOn) { WantScreenAwake(keepOn ? 1 : 0); };
}

}  // namespace backend::sdl
