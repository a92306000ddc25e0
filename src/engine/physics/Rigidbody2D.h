// Rigidbody2D: a 2D physics body on a scene object (Box2D underneath).
//
// Lifetime: the body is made when the component is first active and enabled
// while a PhysicsWorld module exists, at its object's world pose. Deactivating
// the object or disabling the component takes the body out of the simulation
// (it keeps its velocity); activating it again puts it back at the object's
// current pose. Destroying the component or its object destroys the body.
// Shapes (Collider components) on this object, and on descendants without a
// body of their own, belong to this body.
//
// Pose: at each physics step the world first teleports the body to its object
// when game code wrote the object's transform since the last step (a sleeping
// body is woken), then simulates, then writes the simulated pose back to the
// object's transform. Position() and Rotation() read the body; SetPosition and
// SetRotation teleport body and object at once.
//
// Values written while no body exists (never active yet, or no physics world)
// are kept: velocities are given to the body when it is made, forces, impulses
// and inertia at its first step (once its shapes have attached). An inactive
// object's body keeps what is written to it (so a pooled object's velocity can
// be zeroed while it waits).
//
// Units: world units (1 unit = 1 metre), degrees counter-clockwise, rotation
// unwrapped (it keeps counting past ±180 and 360), angular velocity in degrees
// per second, mass in kg, forces in newtons, torques in newton-metres,
// rotational inertia in kg·unit² about the centre of mass.
#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyTypes.h"

class b2Body;

namespace engine {

class PhysicsWorld;

class Rigidbody2D : public Component {
    VANTLE_COMPONENT(Rigidbody2D)
  public:
    Rigidbody2D() = default;
    explicit Rigidbody2D(BodyType2D type) : type_(type) {}
    /// Copies the settings and the current velocities; the copy gets a body of its own.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    // --- kind and settings ---
    BodyType2D BodyType() const { return type_; }
    /// Switches the kind at run time. The body's contacts start afresh (running
    /// overlaps report "begin" again) and its mass is recomputed from its shapes.
    void SetBodyType(BodyType2D type);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float LinearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);
    float AngularDamping() const { return angularDamping_; }
    void SetAngularDamping(float damping);
    bool FixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);
    /// Continuous collision against other dynamic bodies (costly; for fast small bodies).
    bool IsBullet() const { return bullet_; }
    void SetBullet(bool bullet);
    bool SleepingAllowed() const { return sleepingAllowed_; }
    void SetSleepingAllowed(bool allowed);

    // --- pose ---
    Vec2 Position() const;
    /// Teleports the body and its object (no sweep; contacts are found at the new place).
    void SetPosition(Vec2 position);
    /// Degrees, unwrapped.
    float Rotation() const;
    /// Teleports the body's rotation and the object's (no sweep). Cancels a pending MoveRotation.
    void SetRotation(float degrees);
    /// Kinematic (and dynamic) bodies: turn to `degrees` over the next physics step,
    /// sweeping through what lies between, so contacts on the way are reported. The
    /// body's own angular velocity is the same after that step as before it. Turns of
    /// more than 90° per step are split into sub-steps of the whole world (see
    /// PhysicsWorld). The last call before a step wins. Static bodies ignore it.
    void MoveRotation(float degrees);
    /// As MoveRotation, for the position.
    void MovePosition(Vec2 position);

    // --- motion ---
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// At the centre of mass. Dynamic bodies only (others ignore it, as the physics library does).
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // --- mass ---
    /// Kilograms. By default a body weighs `SetMass` (1 kg), whatever the size of its shapes;
    /// the rotational inertia is that of the mass spread over its solid shapes. With
    /// auto mass on, the mass comes from the solid shapes' areas and densities instead.
    /// A dynamic body with no solid shape weighs the set mass (1 kg with auto mass) and has
    /// no inertia.
    float Mass() const;
    void SetMass(float kilograms);
    bool UseAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool autoMass);
    /// About the centre of mass. A body whose shapes are all triggers has none.
    float Inertia() const;
    /// Only dynamic bodies take it (the physics library ignores mass data on the
    /// others). The value holds until the body's shapes change (a shape added,
    /// removed, enabled, disabled, resized or switched between trigger and solid,
    /// the object reactivated, or the body kind switched), when the mass and
    /// inertia are computed from the shapes again.
    void SetInertia(float inertia);

    // --- sleep ---
    bool IsAwake() const;
    void WakeUp();
    /// True while the body takes part in the simulation (exists and is enabled).
    bool IsSimulated() const;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

  private:
    friend class PhysicsWorld;

    struct Move {
        std::optional<float> rotationDegrees;
        std::optional<Vec2> position;
        Vec2 savedVelocity{};  // the body's own velocities, put back after the step
        float savedAngularVelocity = 0;
    };

    bool HasPendingPushes() const {
        return pendingInertia_ || pendingForce_ != Vec2{} || pendingImpulse_ != Vec2{} ||
               pendingTorque_ != 0 || pendingAngularImpulse_ != 0;
    }
    float DegreesOf(float radians) const;
    void RememberAngle(float radians, float degrees);

    // Settings (copied with the component).
    BodyType2D type_ = BodyType2D::Dynamic;
    float gravityScale_ = 1.0f;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    bool fixedRotation_ = false;
    bool bullet_ = false;
    bool sleepingAllowed_ = true;
    float mass_ = 1.0f;
    bool useAutoMass_ = false;

    // Values waiting for the body to exist (velocities: given to it when made; pushes and
    // inertia: at the next step, once its shapes have attached).
    Vec2 pendingVelocity_{};
    float pendingAngularVelocity_ = 0;  // radians per second
    Vec2 pendingForce_{};
    Vec2 pendingImpulse_{};
    float pendingTorque_ = 0;
    float pendingAngularImpulse_ = 0;
    std::optional<float> pendingInertia_;

    // Runtime state, owned by the PhysicsWorld while a body exists.
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::size_t bodyIndex_ = 0;  // in the world's body list
    Move move_;
    bool moveQueued_ = false;
    bool warnedStaticMove_ = false;
    Vec2 syncedPosition_{};  // the object's pose as the world last saw or wrote it
    float syncedRotation_ = 0;
    Vec2 writtenPosition_{};  // the body's pose as the world last wrote it to the object
    float writtenAngle_ = 0;
    // World poses at the start and end of the last step, for drawing between them.
    Vec2 stepStartPosition_{};
    float stepStartRotation_ = 0;
    Vec2 stepEndPosition_{};
    float stepEndRotation_ = 0;
    bool stepPoseKnown_ = false;
    // The last angle set from degrees, so Rotation() returns exactly what was written.
    float knownRadians_ = 0;
    float knownDegrees_ = 0;
};

}  // namespace engine
