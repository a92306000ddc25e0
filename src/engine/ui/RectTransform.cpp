/*
 * Computes where a UI rectangle lies by recursion: Place asks ParentPlacement for the parent's
 * placement, which calls Place on the nearest ancestor rectangle until a top one is reached. The
 * top one starts from the screen or a world-space canvas, and scales multiply on the way back
 * down. The public queries derive from Place, so each call walks the chain again.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vec2 Div(Vec2 a, Vec2 b) {
    // A zero scale cannot be inverted, so that axis yields 0 instead of infinity or NaN.
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0};
}

// What one object contributes to the search for a parent rectangle, in one pass over its
// components.
struct ObjectScan {
    RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;
    const CanvasScaler* scaler = nullptr;
};

// The classes are final, so an exact type test finds them (much cheaper than a cast; layout
// runs this for every level of every rectangle).
ObjectScan Scan(const GameObject& o) {
    ObjectScan scan;
    for (const auto& c : o.Components()) {
        Component* comp = c.get();
        if (comp->IsDestroyed()) continue;
        const std::type_info& type = typeid(*comp);
        if (type == typeid(RectTransform)) {
            // Taken before the Enabled test, so a disabled RectTransform still takes part in
            // layout. The first one found wins.
            if (!scan.rect) scan.rect = static_cast<RectTransform*>(comp);
        } else if (!comp->Enabled()) {
            continue;
        } else if (type == typeid(Canvas)) {
            if (!scan.canvas) scan.canvas = static_cast<const Canvas*>(comp);
        } else if (type == typeid(CanvasScaler)) {
            if (!scan.scaler) scan.scaler = static_cast<const CanvasScaler*>(comp);
        }
    }
    return scan;
}
}  // namespace

RectTransform* RectTransform::ParentRectTransform() const {
    if (Scan(Object()).canvas) return nullptr;  // a canvas's own rectangle is a top one
    for (GameObject* o = Object().Parent(); o; o = o->Parent()) {
        const ObjectScan scan = Scan(*o);
        // Tested before the canvas, so an object holding both serves as a parent with its
        // rectangle.
        if (scan.rect) return scan.rect;
        if (scan.canvas) return nullptr;
    }
    return nullptr;
}

RectTransform::Placement RectTransform::ParentPlacement() const {
    const ObjectScan own = Scan(Object());
    const Canvas* canvas = own.canvas;
    const CanvasScaler* scaler = own.scaler;
    if (!canvas) {
        for (GameObject* o = Object().Parent(); o; o = o->Parent()) {
            const ObjectScan scan = Scan(*o);
            if (scan.rect) return scan.rect->Place();
            // Keeps the nearest scaler met on the way up. It is used only if no ancestor rectangle
            // turns up before the canvas or root.
            if (!scaler) scaler = scan.scaler;
            if (scan.canvas) {
                canvas = scan.canvas;
                break;
            }
        }
    }
    // A top rectangle.
    if (canvas && canvas->IsWorldSpace()) return {{0, 0}, {1, 1}, {0, 0}, {0.5f, 0.5f}, true};
    const Screen& screen = GetEngine().Service<Screen>();
    float f = scaler ? scaler->ScaleFactor() : 1.0f;
    // The negated test also catches NaN, so the divisions below get a finite, positive factor.
    if (!(f > 0) || !std::isfinite(f)) f = 1.0f;
    // Size times scale gives the screen again: 2160 pixels at factor 2 are 1080 units. Pivot (0,
    // 0) makes positions count from the lower left.
    return {{0, 0},
            {f, f},
            {static_cast<float>(screen.width) / f, static_cast<float>(screen.height) / f},
            {0, 0},
            false};
}

void RectTransform::AnchorPoints(const Placement& parent, Vec2& aMin, Vec2& aMax) const {
    // Points are relative to the parent's pivot: with width 200 and pivot 0.5 the left edge is
    // -100, and an anchor of 0.25 lies at -50.
    const Vec2 parentMin = -Mul(parent.pivot, parent.size);
    aMin = parentMin + Mul(anchorMin_, parent.size);
    aMax = parentMin + Mul(anchorMax_, parent.size);
}

RectTransform::Placement RectTransform::Place() const {
    const Placement parent = ParentPlacement();
    Vec2 aMin, aMax;
    AnchorPoints(parent, aMin, aMax);
    const Vec2 span = aMax - aMin;
    if (parent.world) {
        // The transform is the truth under a world-space canvas.
        const Vec3 p = Object().Position();
        const Vec3 s = Object().LossyScale();
        return {{p.x, p.y}, {s.x, s.y}, span + sizeDelta_, pivot_, true};
    }
    const Vec2 pivotLocal = aMin + Mul(span, pivot_) + anchoredPosition_;
    const Vec3 s = Object().LocalScale();
    // The pivot's offset takes the parent's scale alone; the object's own scale joins in for its
    // size and children, so scaling leaves the pivot in place.
    return {parent.pivotWorld + Mul(parent.scale, pivotLocal), Mul(parent.scale, {s.x, s.y}),
            span + sizeDelta_, pivot_, false};
}

PixelRect RectTransform::Rect() const {
    const Placement p = Place();
    return {-pivot_.x * p.size.x, -pivot_.y * p.size.y, p.size.x, p.size.y};
}

RectTransform::Layout RectTransform::ComputeLayout() const {
    const Placement p = Place();
    const Vec2 a = p.pivotWorld + Mul(p.scale, -Mul(pivot_, p.size));
    const Vec2 b = p.pivotWorld + Mul(p.scale, Mul(Vec2{1, 1} - pivot_, p.size));
    // A negative scale swaps the two corners, so min and abs restore a lower-left origin and a
    // positive size.
    return {{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)},
            p.pivotWorld,
            p.scale,
            p.world};
}

PixelRect RectTransform::WorldRect() const {
    return ComputeLayout().rect;
}

Vec2 RectTransform::WorldPivot() const {
    return Place().pivotWorld;
}

void RectTransform::SetWorldPivot(Vec2 screen) {
    const Placement parent = ParentPlacement();
    if (parent.world) {
        const Vec3 p = Object().Position();
        Object().SetPosition({screen.x, screen.y, p.z});
        return;
    }
    Vec2 aMin, aMax;
    AnchorPoints(parent, aMin, aMax);
    // Undoes Place: back to the parent's units first, then less the anchor reference point, which
    // leaves the anchored position.
    const Vec2 pivotLocal = Div(screen - parent.pivotWorld, parent.scale);
    anchoredPosition_ = pivotLocal - (aMin + Mul(aMax - aMin, pivot_));
}

Vec2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Mul(sizeDelta_, pivot_);
}

Vec2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Mul(sizeDelta_, Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    // Raising the lower corner shrinks the size and shifts the pivot by its share. With pivot 0.5,
    // position 0 and size 100, moving the offset from -50 to -30 gives size 80 and position 10, so
    // the upper offset stays 50.
    const Vec2 delta = offset - OffsetMin();
    sizeDelta_ = sizeDelta_ - delta;
    anchoredPosition_ = anchoredPosition_ + Mul(delta, Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    // The mirror case: from the same start, moving the upper offset from 50 to 70 gives size 120
    // and position 10, and the lower offset stays -50.
    const Vec2 delta = offset - OffsetMax();
    sizeDelta_ = sizeDelta_ + delta;
    anchoredPosition_ = anchoredPosition_ + Mul(delta, pivot_);
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
}

}  // namespace engine
