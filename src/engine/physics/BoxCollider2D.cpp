/*
 * Supplies a rectangle shape: the four corners go through the body transform into the base class's
 * MakePolygon, and a real size change asks for a rebuild.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset, bool trigger) : size_(size) {
    SetOffset(offset);
    SetTrigger(trigger);
}

void BoxCollider2D::SetSize(Vec2 size) {
    if (size_ == size) return;
    size_ = size;
    GeometryChanged();
}

bool BoxCollider2D::BuildGeometry(const ShapeTransform& toBody, ShapeGeometry& out) const {
    // A negative size counts as its absolute value: size {-2, 1} gives half extents {1, 0.5}.
    const Vec2 half{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    const Vec2 c = Offset();
    const Vec2 corners[4] = {
        toBody.Apply(c + Vec2{-half.x, -half.y}), toBody.Apply(c + Vec2{half.x, -half.y}),
        toBody.Apply(c + Vec2{half.x, half.y}), toBody.Apply(c + Vec2{-half.x, half.y})};
    return MakePolygon(corners, 4, out);
}

}  // namespace engine
