// Collider: the base of every 2D physics shape component (box, circle, polygon).
//
// A shape belongs to the body of the nearest Rigidbody2D on its own object or an
// ancestor; a shape with no body anywhere above it gets a static body of its own
// at its object's pose. The shape's geometry is given in its object's local
// units (offset, size, points) and is placed in the body with the object's
// transform relative to the body's object, scale included.
//
// Lifetime: the shape takes part while the component is active and enabled and
// a PhysicsWorld module exists (disabling the component or deactivating its
// object takes it out; enabling it again puts it back, and a shape that comes
// back already overlapping another reports "begin" at the next step). Changes
// made through the setters apply at once; a change of the object's local
// transform or scale is picked up at the next physics step.
//
// Solid vs trigger: a trigger (IsTrigger) reports OnTriggerBegin and pushes
// nothing; a solid shape reports OnContactBegin and collides. Triggers add no
// mass, so a body whose shapes are all triggers has no rotational inertia.
// Contacts need at least one dynamic body: two kinematic or static bodies never
// report anything, so give cursors and other moving triggers dynamic bodies.
//
// Contacts are delivered to every component of this shape's own object (not to
// the body's object when the shape sits on a child), after the step, outside
// the physics library's callbacks (handlers may deactivate, destroy or copy
// objects). Contact::normal points from the other shape towards this one;
// Contact::point is where they touch (for triggers: the other shape's centre);
// Contact::enabled is the physics library's flag (always true here: nothing in
// the engine disables contacts yet).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Fixture;
class b2Body;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

/// Most corners a polygon shape may have (the physics library's limit).
inline constexpr int kMaxPolygonVertices = 8;

/// A 2D affine map from a shape's object space into its body's frame.
struct ShapeTransform {
    // Columns: where the object's x and y axes go.
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};
    Vec2 Apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    /// Radius scale for circles: the larger of the two axis scales.
    float RadiusScale() const;
};

/// A shape in body space, as the physics layer builds it.
struct ShapeGeometry {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Polygon;
    Vec2 center{};
    float radius = 0;
    std::array<Vec2, kMaxPolygonVertices> points{};
    int count = 0;
};

class Collider : public Component {
  public:
    Collider() = default;
    Collider(const Collider& other);  // copies the settings; the copy starts unattached
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    /// Switches between trigger and solid at once (running overlaps are kept).
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    /// kg per square unit, for bodies with auto mass; otherwise it weights this solid
    /// shape's share of its body's set mass (and so the inertia).
    float Density() const { return density_; }
    void SetDensity(float density);
    /// Friction and restitution apply to contacts that begin after the change.
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Restitution() const { return restitution_; }
    void SetRestitution(float restitution);

    /// The body this shape is attached to (nullptr while detached or on its own static body).
    Rigidbody2D* AttachedBody() const { return attached_; }
    /// True while the shape takes part in the simulation.
    bool IsSimulated() const { return fixture_ != nullptr; }

    /// Builds the shape in body space; false when it is degenerate (the world logs it and
    /// leaves the shape out until its settings or its object's scale change).
    virtual bool BuildGeometry(const ShapeTransform& toBody, ShapeGeometry& out) const = 0;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

  protected:
    /// Subclasses call this when their geometry settings change.
    void GeometryChanged();
    /// Fills `out` with the convex hull of `points` (counter-clockwise); false when the hull
    /// has fewer than 3 distinct corners, more than kMaxPolygonVertices, or no area.
    static bool MakePolygon(const Vec2* points, int count, ShapeGeometry& out);

  private:
    friend class PhysicsWorld;

    // Settings (copied with the component).
    Vec2 offset_{};
    bool isTrigger_ = false;
    float density_ = 1.0f;
    float friction_ = 0.4f;
    float restitution_ = 0.0f;

    // Runtime state, owned by the PhysicsWorld while attached.
    PhysicsWorld* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    Rigidbody2D* attached_ = nullptr;  // nullptr with ownBody_ set: a static body of its own
    b2Body* ownBody_ = nullptr;
    std::uint32_t slot_ = 0;             // index in the world's shape slots
    std::size_t shapeIndex_ = 0;         // index in the world's attached-shape list
    std::array<float, 32> placement_{};  // the transform chain the geometry was built from
    int placementCount_ = 0;
    bool degenerateLogged_ = false;
    Vec2 syncedPosition_{};  // own static body: the object's pose as last seen
    float syncedRotation_ = 0;
};

}  // namespace engine
