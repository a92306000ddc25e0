// Cancelled touches, which SDL does not tell apart from lifted ones: a browser
// cancels a touch when it takes the gesture over (a system swipe, an alert),
// and SDL reports that as the finger lifting, which would click whatever it
// pressed. In the browser the canvas's touchcancel events are taken from SDL
// and posted as events of their own type, which EventTranslator turns into
// TouchCancel. A desktop has no such events (the type is 0).
#pragma once

#include <cstdint>

namespace backend::sdl {

/// Takes the platform's touch cancellations from SDL; returns the SDL event type they
/// arrive as (its `user.code` is the SDL finger id), or 0 when the platform has none.
/// Call once the window exists.
std::uint32_t RouteTouchCancels();

}  // namespace backend::sdl
