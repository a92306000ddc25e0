// The platform's own vibrator, where SDL's haptic devices do not reach it.
// A desktop has none (empty: SDL's haptic subsystem serves game pads). In the
// browser it is the page's navigator.vibrate(), which phones' browsers offer
// (not every one: where it is missing a rumble reports false, as on a desktop
// without a motor); it knows lengths, not strengths. The windowed app installs
// it with engine::Haptics::SetRumbler.
#pragma once

#include "engine/platform/Haptics.h"

namespace backend::sdl {

engine::Haptics::Rumbler PlatformRumbler();

}  // namespace backend::sdl
