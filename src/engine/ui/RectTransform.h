// The rectangle of a UI object, laid out against its parent's rectangle.
//
// The parent rectangle is that of the nearest ancestor with a RectTransform.
// A top rectangle (none above it before a Canvas, or a Canvas on its own
// object) is laid out against its canvas's space (Canvas.h): for screen space,
// and for UI under no canvas, the whole screen (engine.Service<engine::Screen>())
// measured in screen pixels divided by the scale factor of the nearest enabled
// CanvasScaler between the rectangle and its canvas (1 without one), so
// everything below lays out in reference pixels and is drawn scaled by that
// factor. All values are units of the parent's space (at the top: screen
// pixels over the scale factor, origin bottom left, y up):
//   - anchorMin / anchorMax: fractions of the parent rectangle; equal anchors
//     pin a point, different ones stretch between two points;
//   - pivot: the point of this rectangle (fractions of its size) that is placed
//     and about which it scales;
//   - anchoredPosition: the pivot's offset from the anchors' reference point
//     (the anchor rectangle's point at `pivot`);
//   - sizeDelta: the rectangle's size minus the anchor rectangle's size.
// The object's local scale (x, y) scales the rectangle and its children about
// the pivot; rotation is not applied to rectangles (graphics turn with their
// object when drawn). In screen space the object's own transform position is
// not used: a UI object's position is WorldPivot(). Under a world-space canvas
// it is the other way round: the pivot sits at the object's world position and
// the rectangle takes the object's world scale (anchoredPosition is unused;
// anchors still size it against the parent, whose size is 0 at the top).
// Nothing is cached, so a read always reflects the current screen, scalers and
// parents.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/platform/Screen.h"

namespace engine {

class RectTransform final : public Component {
    VANTLE_COMPONENT(RectTransform)
  public:
    Vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 v) { pivot_ = v; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }

    /// Lower-left corner's offset from the lower-left anchor (keeps the other corner).
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);
    /// Upper-right corner's offset from the upper-right anchor (keeps the other corner).
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);

    /// Fills the parent: anchors (0, 0)-(1, 1), no size offset, no position offset.
    void Stretch();

    /// This rectangle in its own space: relative to its pivot, before scaling.
    PixelRect Rect() const;
    /// This rectangle in screen pixels (scales of the whole chain applied); in world units
    /// under a world-space canvas.
    PixelRect WorldRect() const;
    /// The pivot in screen pixels (world units under a world-space canvas).
    Vec2 WorldPivot() const;
    /// Moves the rectangle so its pivot lands on `screen`: through its anchored position in
    /// screen space, through its object's position under a world-space canvas.
    void SetWorldPivot(Vec2 screen);

    /// Everything a graphic needs to draw the rectangle, from one layout.
    struct Layout {
        PixelRect rect;  // as WorldRect()
        Vec2 pivot;      // as WorldPivot()
        Vec2 scale;      // screen pixels (world units) per unit of Rect(): scales and factor
        bool worldSpace = false;
    };
    Layout ComputeLayout() const;

    /// The nearest ancestor's RectTransform, or nullptr when the screen is the parent.
    RectTransform* ParentRectTransform() const;

  private:
    // Where a rectangle sits on the screen: its pivot, the product of scales, its size.
    struct Placement {
        Vec2 pivotWorld;
        Vec2 scale;
        Vec2 size;
        Vec2 pivot;
        bool world = false;
    };
    Placement Place() const;
    Placement ParentPlacement() const;
    // Lower-left and upper-right anchor points in the parent's space (relative to its pivot).
    void AnchorPoints(const Placement& parent, Vec2& aMin, Vec2& aMax) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
