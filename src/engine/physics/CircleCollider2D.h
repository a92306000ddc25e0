// A circle shape: `Radius` in its object's local units (scaled by the larger
// axis scale), centred on `Offset`. See Collider for attachment and contacts.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider2D : public Collider {
    VANTLE_COMPONENT(CircleCollider2D)
  public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius, Vec2 offset = {}, bool trigger = false);

    float Radius() const { return radius_; }
    void SetRadius(float radius);

    bool BuildGeometry(const ShapeTransform& toBody, ShapeGeometry& out) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
