// Base of every component drawn by the UI pass (raw images now; images and
// texts as the canvas grows).
//
// The UI pass runs after every camera, on the screen only, in hierarchy order
// (depth-first, children in order: a later sibling draws on top). Positions
// are screen pixels (origin bottom left, y up), usually taken from the
// object's RectTransform. Only active and enabled graphics draw.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class DrawContext;

class UiGraphic : public Component {
  public:
    /// Draws into the screen. Called during the render phase only.
    virtual void DrawUi(DrawContext& context) = 0;
};

}  // namespace engine
