// A convex polygon shape: corner points in its object's local units, moved by
// `Offset`. The convex hull of the points is used; it may have at most
// kMaxPolygonVertices corners (a limit of the physics library). A polygon with
// fewer than three distinct corners, or with no area, is left out of the
// simulation with a logged error. See Collider for attachment and contacts.
#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class PolygonCollider2D : public Collider {
    VANTLE_COMPONENT(PolygonCollider2D)
  public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vec2> points, Vec2 offset = {}, bool trigger = false);

    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

    bool BuildGeometry(const ShapeTransform& toBody, ShapeGeometry& out) const override;

  private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
