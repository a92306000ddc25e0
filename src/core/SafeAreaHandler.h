// The safe-area handler of the GUI: the part of the screen free of notches and
// system bars, as anchors (fractions of the screen), and the UI rectangles
// fitted into it.
//
// State is per engine (the GUI sees it as one static handler). Anchors: the
// minimum is (x / width, y / height) of the safe area's corner, the maximum
// ((x + width) / screen width, (y + height) / screen height), all in screen
// pixels. Until a safe area has been applied, the anchors follow the screen's
// current safe area. Registered rectangles are weak: destroyed ones drop out.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/platform/Screen.h"

namespace engine {
class RectTransform;
}

namespace Gui {

class SafeAreaHandler {
  public:
    /// Remembers `safeArea` and the orientation, and computes the anchors from them.
    static void Apply(engine::PixelRect safeArea);
    /// Sets the rectangle's minimum and maximum anchors to the current anchors.
    static void Fit(engine::RectTransform& rect);
    /// When the screen's safe area or orientation differs from the last seen: prepare the
    /// canvas scalers again, Apply the screen's safe area and Fit every registered rectangle.
    static void Refresh();
    /// Adds a rectangle that Refresh keeps fitted.
    static void Register(engine::RectTransform& rect);
    static void Unregister(const engine::RectTransform& rect);
    /// Screen hand-over: releases the screen handled before; fits and registers the new one
    /// when it uses the safe area (nullptr: none); then Refresh.
    static void HandOverScreen(engine::RectTransform* screenRect, bool useSafeArea);

    static engine::Vec2 AnchorMin();
    static engine::Vec2 AnchorMax();
    static bool IsRegistered(const engine::RectTransform& rect);

    /// What Refresh calls to prepare the canvas scalers again (set by the GUI manager).
    static void SetCanvasScalerPreparer(std::function<void()> prepare);
};

}  // namespace Gui
