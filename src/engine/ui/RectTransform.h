// The rectangle of a UI object, laid out against its parent's rectangle.
//
// The parent rectangle is that of the nearest ancestor with a RectTransform,
// or the whole screen (engine.Service<engine::Screen>()) for a top one. All
// values are pixels of the parent's space (screen pixels at the top, origin
// bottom left, y up):
//   - anchorMin / anchorMax: fractions of the parent rectangle; equal anchors
//     pin a point, different ones stretch between two points;
//   - pivot: the point of this rectangle (fractions of its size) that is placed
//     and about which it scales;
//   - anchoredPosition: the pivot's offset from the anchors' reference point
//     (the anchor rectangle's point at `pivot`);
//   - sizeDelta: the rectangle's size minus the anchor rectangle's size.
// The object's local scale (x, y) scales the rectangle and its children about
// the pivot; rotation is not applied to rectangles. The object's own transform
// position is not used: a UI object's world position is WorldPivot().
// Nothing is cached, so a read always reflects the current screen and parents.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/platform/Screen.h"

namespace engine {

class RectTransform : public Component {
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
    /// This rectangle in screen pixels (scales of the whole chain applied).
    PixelRect WorldRect() const;
    /// The pivot in screen pixels.
    Vec2 WorldPivot() const;
    /// Moves the rectangle (through its anchored position) so its pivot lands on `screen`.
    void SetWorldPivot(Vec2 screen);

    /// The nearest ancestor's RectTransform, or nullptr when the screen is the parent.
    RectTransform* ParentRectTransform() const;

  private:
    // Where a rectangle sits on the screen: its pivot, the product of scales, its size.
    struct Placement {
        Vec2 pivotWorld;
        Vec2 scale;
        Vec2 size;
        Vec2 pivot;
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
