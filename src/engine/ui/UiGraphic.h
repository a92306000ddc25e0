// Base of every component drawn by the UI pass (raw images, images, texts).
//
// The UI pass runs after every camera, on the screen only, in hierarchy order
// (depth-first, children in order: a later sibling draws on top). Positions
// are screen pixels (origin bottom left, y up), usually taken from the
// object's RectTransform. Only active and enabled graphics draw. Under a
// world-space canvas (Canvas.h) the cameras draw them instead, and positions
// are world units (the DrawContext maps them).
//
// The renderer multiplies everything a graphic draws by the alpha of its
// alpha groups (CanvasGroup) and by its state tint, a colour that controls set
// for their looks (a button's colour transition) on top of the graphic's own
// colour; graphics draw their own colour and need not apply either.
//
// A graphic is a pointer target (UiEventSystem) while RaycastTarget() is set,
// whatever its alpha: a fully transparent image still catches the pointer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class DrawContext;

class UiGraphic : public Component {
  public:
    /// Draws into the screen. Called during the render phase only.
    virtual void DrawUi(DrawContext& context) = 0;

    /// Whether the pointer can hit this graphic (true by default).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    /// A multiplier of the graphic's colour set by controls for their looks (white: none).
    Color StateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }

  private:
    bool raycastTarget_ = true;
    Color stateTint_{1, 1, 1, 1};
};

}  // namespace engine
