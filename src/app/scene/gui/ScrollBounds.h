// Keeps a vertical scroll view's content inside the view: the content hangs
// from the view's top, may be dragged up only as far as its bottom reaches the
// view's bottom, and never down past the top. A glide that reaches an end stops
// there. Content that fits the view does not move. Each activation starts at the
// top (a screen that opens again shows its first row).
//
// Put it on the scroll view's object after the ScrollRect, so it corrects each
// frame's drag or glide in the same frame.
#pragma once

#include "engine/core/Component.h"

namespace app::ui {

class ScrollBounds : public engine::Component {
    VANTLE_COMPONENT(ScrollBounds)
  public:
    void OnActivated() override;
    void OnFrame() override { Clamp(); }
    void Clamp();
    /// How far the content may move up from the top, in the view's layout units (0: it fits).
    float Range() const;
};

}  // namespace app::ui
