// A scroll view's position bar: its object (the thumb, in a track that spans
// the view's height, both below the view's object) is sized to the share of
// the content the view shows and placed at how far the content has been
// scrolled, so a reader sees at once that a long text goes on below. Its
// graphics hide while the content fits the view. It follows the nearest
// ScrollBounds above it every frame.
#pragma once

#include "engine/core/Component.h"

namespace app::ui {

class ScrollIndicator : public engine::Component {
    VANTLE_COMPONENT(ScrollIndicator)
  public:
    /// Shortest thumb, as a share of the track.
    float minimumShare = 0.1f;

    void OnFrame() override { Follow(); }
    void Follow();
};

}  // namespace app::ui
