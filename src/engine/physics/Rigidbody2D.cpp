/*
 * Keeps a body's settings and forwards them to a Box2D body whenever one exists. Nearly every
 * method branches on body_: with a body it acts on Box2D, without one it writes the object's
 * transform or stores a value for later. Teleports, queued moves, kind changes and mass rules go
 * through the PhysicsWorld, which the activation hooks attach to. Angles are degrees at the public
 * surface and radians towards Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2dConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using physics_detail::FromB2;
using physics_detail::ToB2;

// Velocities are read through the getters, so a live source gives its simulated speed and a
// bodiless one its pending speed. AngularVelocity() returns degrees, hence the conversion back to
// radians. World, body, queued move and pending pushes are not copied; sharing body_ would leave
// two components owning one b2Body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      type_(other.type_),
      gravityScale_(other.gravityScale_),
      linearDamping_(other.linearDamping_),
      angularDamping_(other.angularDamping_),
      fixedRotation_(other.fixedRotation_),
      bullet_(other.bullet_),
      sleepingAllowed_(other.sleepingAllowed_),
      mass_(other.mass_),
      useAutoMass_(other.useAutoMass_),
      pendingVelocity_(other.Velocity()),
      pendingAngularVelocity_(other.AngularVelocity() * kDegToRad) {}

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->BodyDestroyed(*this, false);
}

// --- kind and settings ---

void Rigidbody2D::SetBodyType(BodyType2D type) {
    if (type_ == type) return;
    type_ = type;
    if (body_) world_->BodyTypeChanged(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // Box2D does not wake a body when its gravity scale changes, so a sleeping one would keep
        // hanging or resting until something else woke it.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetLinearDamping(float damping) {
    // Negative damping would speed the body up, so it becomes 0. With 0.0f as the first argument,
    // std::max also turns NaN into 0.
    linearDamping_ = std::max(0.0f, damping);
    if (body_) body_->SetLinearDamping(linearDamping_);
}

void Rigidbody2D::SetAngularDamping(float damping) {
    angularDamping_ = std::max(0.0f, damping);
    if (body_) body_->SetAngularDamping(angularDamping_);
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (body_) {
        body_->SetFixedRotation(fixed);  // recomputes the mass from the shapes
        // Must come after SetFixedRotation, whose recomputed mass is based on shape densities and
        // would otherwise replace the set mass.
        world_->ApplyMassRule(this);
    }
}

void Rigidbody2D::SetBullet(bool bullet) {
    bullet_ = bullet;
    if (body_) body_->SetBullet(bullet);
}

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
    sleepingAllowed_ = allowed;
    if (body_) body_->SetSleepingAllowed(allowed);
}

// --- pose ---

float Rigidbody2D::DegreesOf(float radians) const {
    // The exact float comparison is intended: it matches only while the body still has the very
    // angle that was remembered. After SetRotation(90) this gives exactly 90, not a rounded
    // conversion; once the simulation turns the body, the angle is converted.
    return radians == knownRadians_ ? knownDegrees_ : radians * kRadToDeg;
}

void Rigidbody2D::RememberAngle(float radians, float degrees) {
    knownRadians_ = radians;
    knownDegrees_ = degrees;
}

Vec2 Rigidbody2D::Position() const {
    return body_ ? FromB2(body_->GetPosition()) : Object().Position().xy();
}

void Rigidbody2D::SetPosition(Vec2 position) {
    // Drops only the pending position, so a MoveRotation already queued stays due.
    move_.position.reset();
    if (body_) {
        world_->TeleportBody(*this, position, body_->GetAngle(), true);
        return;
    }
    GameObject& o = Object();
    o.SetPosition({position.x, position.y, o.Position().z});
}

float Rigidbody2D::Rotation() const {
    return body_ ? DegreesOf(body_->GetAngle()) : Object().Rotation();
}

void Rigidbody2D::SetRotation(float degrees) {
    move_.rotationDegrees.reset();
    if (body_) {
        const float radians = degrees * kDegToRad;
        // The same radians value goes to the cache and to the teleport; computing it twice in
        // different ways could break the exact match in DegreesOf.
        RememberAngle(radians, degrees);
        world_->TeleportBody(*this, FromB2(body_->GetPosition()), radians, true);
        return;
    }
    Object().SetRotation(degrees);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (type_ == BodyType2D::Static) {
        // The flag is shared with MovePosition, so a component logs one warning in total for both
        // calls.
        if (!warnedStaticMove_) {
            warnedStaticMove_ = true;
            log::Warning(
                "Rigidbody2D on '{}': MoveRotation ignored on a static body; "
                "make it kinematic to turn it",
                Object().Path());
        }
        return;
    }
    if (!body_) {  // nothing simulated yet: there is nothing to sweep through
        Object().SetRotation(degrees);
        return;
    }
    move_.rotationDegrees = degrees;
    world_->QueueMove(*this);
}

void Rigidbody2D::MovePosition(Vec2 position) {
    if (type_ == BodyType2D::Static) {
        if (!warnedStaticMove_) {
            warnedStaticMove_ = true;
            log::Warning(
                "Rigidbody2D on '{}': MovePosition ignored on a static body; "
                "make it kinematic to move it",
                Object().Path());
        }
        return;
    }
    if (!body_) {
        GameObject& o = Object();
        o.SetPosition({position.x, position.y, o.Position().z});
        return;
    }
    // Position and rotation are separate optionals, so both can be due in the same step.
    move_.position = position;
    world_->QueueMove(*this);
}

// --- motion ---

Vec2 Rigidbody2D::Velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : pendingVelocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (body_)
        body_->SetLinearVelocity(ToB2(velocity));
    else
        pendingVelocity_ = velocity;
}

float Rigidbody2D::AngularVelocity() const {
    // Both sources hold radians per second, so one conversion serves either case.
    return (body_ ? body_->GetAngularVelocity() : pendingAngularVelocity_) * kRadToDeg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    const float radians = degreesPerSecond * kDegToRad;
    if (body_)
        body_->SetAngularVelocity(radians);
    else
        pendingAngularVelocity_ = radians;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (type_ != BodyType2D::Dynamic) return;
    if (body_) {
        if (mode == ForceMode2D::Force)
            body_->ApplyForceToCenter(ToB2(force), true);
        else
            body_->ApplyLinearImpulseToCenter(ToB2(force), true);
        return;
    }
    // Forces and impulses are summed apart because a force acts over a step's duration while an
    // impulse changes velocity at once. Two forces of (0, 5) wait as (0, 10).
    if (mode == ForceMode2D::Force)
        pendingForce_ += force;
    else
        pendingImpulse_ += force;
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (type_ != BodyType2D::Dynamic) return;
    if (body_) {
        if (mode == ForceMode2D::Force)
            body_->ApplyTorque(torque, true);
        else
            body_->ApplyAngularImpulse(torque, true);
        return;
    }
    if (mode == ForceMode2D::Force)
        pendingTorque_ += torque;
    else
        pendingAngularImpulse_ += torque;
}

// --- mass ---

float Rigidbody2D::Mass() const {
    if (body_) return body_->GetMass();
    // Without a body there are no shapes to weigh, so auto mass reports 0, as do static and
    // kinematic kinds.
    return useAutoMass_ || type_ != BodyType2D::Dynamic ? 0.0f : mass_;
}

void Rigidbody2D::SetMass(float kilograms) {
    VANTLE_CHECK_OR_RETURN_VOID(std::isfinite(kilograms) && kilograms > 0,
                                "Rigidbody2D::SetMass: the mass must be a finite value above 0");
    mass_ = kilograms;
    if (body_) {
        // Resetting first makes ApplyMassRule start from shape-derived values instead of those
        // left by an earlier rule.
        body_->ResetMassData();
        world_->ApplyMassRule(this);
    }
}

void Rigidbody2D::SetUseAutoMass(bool autoMass) {
    useAutoMass_ = autoMass;
    if (body_) {
        body_->ResetMassData();
        world_->ApplyMassRule(this);
    }
}

float Rigidbody2D::Inertia() const {
    if (pendingInertia_) return *pendingInertia_;
    if (!body_) return 0.0f;
    const b2Vec2 c = body_->GetLocalCenter();
    // Box2D gives inertia about the body's origin, so the parallel-axis term is removed. With
    // inertia 20, mass 2 and centre (3, 0), the result is 20 - 2 * 9 = 2. The clamp catches
    // rounding below zero.
    return std::max(0.0f, body_->GetInertia() - body_->GetMass() * b2Dot(c, c));
}

void Rigidbody2D::SetInertia(float inertia) {
    VANTLE_CHECK_OR_RETURN_VOID(
        std::isfinite(inertia) && inertia >= 0,
        "Rigidbody2D::SetInertia: inertia must be a finite value of 0 or more");
    if (type_ != BodyType2D::Dynamic) return;
    if (!body_) {
        pendingInertia_ = inertia;
        return;
    }
    // A value still waiting would hide this one in Inertia().
    pendingInertia_.reset();
    b2MassData data;
    body_->GetMassData(&data);
    // The inverse of Inertia(): 2 about the centre becomes 2 + 18 = 20 about the origin. Mass and
    // centre keep the values just read.
    data.I = inertia + data.mass * b2Dot(data.center, data.center);
    body_->SetMassData(&data);
}

// --- sleep ---

bool Rigidbody2D::IsAwake() const {
    return body_ && body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsSimulated() const {
    return body_ && body_->IsEnabled();
}

// --- hooks ---

void Rigidbody2D::OnActivated() {
    // A world already attached is reused; the engine is asked only when there is none. If it has
    // none either, the component stays bodiless and keeps its pending values.
    PhysicsWorld* world = world_ ? world_ : PhysicsWorld::Of(GetEngine());
    if (world) world->BodyActivated(*this);
}

void Rigidbody2D::OnDeactivated() {
    if (world_) world_->BodyDeactivated(*this);
}

void Rigidbody2D::OnDestroyed() {
    if (world_) world_->BodyDestroyed(*this, true);
}

}  // namespace engine
