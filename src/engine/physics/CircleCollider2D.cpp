/*
 * Supplies a circle shape built from a radius and an offset, and asks the base class for a rebuild
 * when the radius really changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

namespace {
// Smaller circles cannot be simulated reliably.
constexpr float kMinRadius = 1e-4f;
}  // namespace

CircleCollider2D::CircleCollider2D(float radius, Vec2 offset, bool trigger) : radius_(radius) {
    SetOffset(offset);
    SetTrigger(trigger);
}

void CircleCollider2D::SetRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    GeometryChanged();
}

bool CircleCollider2D::BuildGeometry(const ShapeTransform& toBody, ShapeGeometry& out) const {
    out.kind = ShapeGeometry::Kind::Circle;
    out.center = toBody.Apply(Offset());
    // Radius -0.5 under axis scales 2 and 3 becomes 1.5. The fields are filled in even when the
    // test below rejects them.
    out.radius = std::fabs(radius_) * toBody.RadiusScale();
    return std::isfinite(out.radius) && out.radius >= kMinRadius && std::isfinite(out.center.x) &&
           std::isfinite(out.center.y);
}

}  // namespace engine
