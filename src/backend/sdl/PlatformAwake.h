// The platform's way of keeping the screen on (engine::ScreenAwake's keeper).
// A desktop switches SDL's screen saver off and on again. In the browser it is
// the Screen Wake Lock (navigator.wakeLock), taken while wanted and given back
// when not; the browser drops it by itself when the tab is hidden, and the page
// takes it again on return while it is still wanted (tools/web/pre.js).
// Where the page has no wake lock, nothing happens.
#pragma once

#include "engine/platform/ScreenAwake.h"

namespace backend::sdl {

engine::ScreenAwake::Keeper PlatformScreenKeeper();

}  // namespace backend::sdl
