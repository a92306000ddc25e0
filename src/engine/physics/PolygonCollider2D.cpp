/*
 * Holds a collider's local corner points and turns them into polygon geometry in the body's frame.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points, Vec2 offset, bool trigger)
    : points_(std::move(points)) {
    SetOffset(offset);
    SetTrigger(trigger);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    GeometryChanged();
}

bool PolygonCollider2D::BuildGeometry(const ShapeTransform& toBody, ShapeGeometry& out) const {
    std::vector<Vec2> placed;
    placed.reserve(points_.size());
    // The offset is added before toBody is applied, so it is in the object's units and turns and
    // scales with it.
    for (const Vec2& p : points_) placed.push_back(toBody.Apply(p + Offset()));
    return MakePolygon(placed.data(), static_cast<int>(placed.size()), out);
}

}  // namespace engine
