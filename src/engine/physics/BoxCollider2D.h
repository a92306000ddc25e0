// A rectangle shape: `Size` in its object's local units, centred on `Offset`,
// turned with its object. See Collider for attachment, triggers and contacts.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider2D : public Collider {
    VANTLE_COMPONENT(BoxCollider2D)
  public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size, Vec2 offset = {}, bool trigger = false);

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);

    bool BuildGeometry(const ShapeTransform& toBody, ShapeGeometry& out) const override;

  private:
    Vec2 size_{1, 1};
};

}  // namespace engine
