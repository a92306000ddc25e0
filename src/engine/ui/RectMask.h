// A rectangular mask: UI graphics at and below its object draw only inside
// its RectTransform's screen rectangle, and take the pointer only there (a
// scroll view's content moved out of the view is cut off and cannot be hit
// where it is cut off). Masks nest: a graphic under two masks shows in both
// rectangles' overlap.
//
// Screen-space UI only: under a world-space canvas a mask has no effect. An
// enabled mask on an active object counts; the rectangle is read each time it
// is asked for, so a mask that moves or resizes clips where it is now.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/platform/Screen.h"

namespace engine {

class RectMask final : public Component {
    VANTLE_COMPONENT(RectMask)
  public:
    /// The screen rectangle that graphics on `object` are clipped to: the overlap of every
    /// enabled mask at and above it (possibly empty); none when no mask applies.
    static std::optional<PixelRect> ClipFor(const GameObject& object);
};

/// The overlap of two rectangles (width or height 0 when they do not meet).
PixelRect Intersection(const PixelRect& a, const PixelRect& b);

}  // namespace engine
