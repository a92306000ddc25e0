#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vec2 Div(Vec2 a, Vec2 b) {
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0};
}
}  // namespace

RectTransform* RectTransform::ParentRectTransform() const {
    for (GameObject* o = Object().Parent(); o; o = o->Parent())
        if (auto* rt = o->GetComponent<RectTransform>()) return rt;
    return nullptr;
}

RectTransform::Placement RectTransform::ParentPlacement() const {
    if (RectTransform* parent = ParentRectTransform()) return parent->Place();
    const Screen& screen = GetEngine().Service<Screen>();
    return {{0, 0},
            {1, 1},
            {static_cast<float>(screen.width), static_cast<float>(screen.height)},
            {0, 0}};
}

void RectTransform::AnchorPoints(const Placement& parent, Vec2& aMin, Vec2& aMax) const {
    const Vec2 parentMin = -Mul(parent.pivot, parent.size);
    aMin = parentMin + Mul(anchorMin_, parent.size);
    aMax = parentMin + Mul(anchorMax_, parent.size);
}

RectTransform::Placement RectTransform::Place() const {
    const Placement parent = ParentPlacement();
    Vec2 aMin, aMax;
    AnchorPoints(parent, aMin, aMax);
    const Vec2 span = aMax - aMin;
    const Vec2 pivotLocal = aMin + Mul(span, pivot_) + anchoredPosition_;
    const Vec3 s = Object().LocalScale();
    return {parent.pivotWorld + Mul(parent.scale, pivotLocal), Mul(parent.scale, {s.x, s.y}),
            span + sizeDelta_, pivot_};
}

PixelRect RectTransform::Rect() const {
    const Placement p = Place();
    return {-pivot_.x * p.size.x, -pivot_.y * p.size.y, p.size.x, p.size.y};
}

PixelRect RectTransform::WorldRect() const {
    const Placement p = Place();
    const Vec2 a = p.pivotWorld + Mul(p.scale, -Mul(pivot_, p.size));
    const Vec2 b = p.pivotWorld + Mul(p.scale, Mul(Vec2{1, 1} - pivot_, p.size));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vec2 RectTransform::WorldPivot() const {
    return Place().pivotWorld;
}

void RectTransform::SetWorldPivot(Vec2 screen) {
    const Placement parent = ParentPlacement();
    Vec2 aMin, aMax;
    AnchorPoints(parent, aMin, aMax);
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
    const Vec2 delta = offset - OffsetMin();
    sizeDelta_ = sizeDelta_ - delta;
    anchoredPosition_ = anchoredPosition_ + Mul(delta, Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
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
