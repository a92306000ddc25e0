#include <emscripten.h>

#include <algorithm>

#include "backend/sdl/PlatformRumbler.h"

namespace backend::sdl {

namespace {

// The body is JavaScript, which clang-format would take apart ("!==" into "!= =").
// clang-format off
EM_JS(int, VibrateFor, (int milliseconds), {
    if (typeof navigator === "undefined" || typeof navigator.vibrate !== "function") return 0;
    return navigator.vibrate(milliseconds) ? 1 : 0;
});
// clang-format on

}  // namespace

engine::Haptics::Rumbler PlatformRumbler() {
    // Haptics has clamped the strength and refused empty rumbles already.
    return [](float, std::chrono::milliseconds duration) {
        return VibrateFor(static_cast<int>(std::min<long long>(duration.count(), 10000))) != 0;
    };
}

}  // namespace backend::sdl
