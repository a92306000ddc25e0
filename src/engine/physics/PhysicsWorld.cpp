/*
 * Keeps a Box2D world in step with the scene's objects and turns its contacts into component
 * callbacks. PhysicsStep takes in poses that game code changed, turns queued moves into
 * velocities, runs Box2D in one or more sub-steps, writes the results back to the objects and then
 * dispatches the contacts recorded meanwhile. Bodies and shapes are kept in two lists, and the
 * components hold their own index in them, so list and index must change together. A shape's
 * fixture carries a slot number rather than a pointer, and a generation count in the slot lets
 * queued contacts notice that the shape has gone. Between steps, BeforeRender puts objects at
 * blended poses for drawing and AfterRender restores them, so the two belong in pairs around a
 * render.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Box2dConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using physics_detail::FromB2;
using physics_detail::ToB2;

namespace {

// Where an engine finds its physics world (one per engine).
struct PhysicsWorldLink {
    // Stays null until a world claims it; the destructor clears it only if it still points to that
    // same world.
    PhysicsWorld* world = nullptr;
};

// Slack for float rounding when a requested move is exactly at Box2D's per-step limit.
constexpr float kLimitSlack = 1e-4f;

// World-space centre, used where a contact has no touching point to report. Box2D stores the
// circle's centre and the polygon's centroid in the body's frame, so both go through the body's
// transform; another shape type falls back to the body's origin.
Vec2 ShapeCentre(const b2Fixture& fixture) {
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    const b2Shape* shape = fixture.GetShape();
    if (shape->GetType() == b2Shape::e_circle)
        return FromB2(b2Mul(xf, static_cast<const b2CircleShape*>(shape)->m_p));
    if (shape->GetType() == b2Shape::e_polygon)
        return FromB2(b2Mul(xf, static_cast<const b2PolygonShape*>(shape)->m_centroid));
    return FromB2(xf.p);
}

// Fills just one of the two outputs, chosen by `g.kind`; the caller must pick the same one. A
// polygon's count may not exceed kMaxPolygonVertices, the size of the local array.
void ToB2Shape(const ShapeGeometry& g, b2CircleShape& circle, b2PolygonShape& polygon) {
    if (g.kind == ShapeGeometry::Kind::Circle) {
        circle.m_p = ToB2(g.center);
        circle.m_radius = g.radius;
        return;
    }
    b2Vec2 points[kMaxPolygonVertices];
    for (int i = 0; i < g.count; ++i) points[i] = ToB2(g.points[static_cast<std::size_t>(i)]);
    polygon.Set(points, g.count);
}

}  // namespace

// Box2D calls this inside Step (the world is locked): it only records.
class PhysicsWorld::ContactQueue : public b2ContactListener {
  public:
    // Keeps a reference to the world, which owns this listener and takes it off the Box2D world
    // before destroying that.
    explicit ContactQueue(PhysicsWorld& world) : world_(world) {}

    // Copies all that delivery needs into a QueuedEvent, because the b2Contact may have changed or
    // gone by the time handlers run. Nothing here may create, destroy or move bodies while Box2D
    // is inside its step.
    void BeginContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        const auto slotA = static_cast<std::uint32_t>(fa->GetUserData().pointer);
        const auto slotB = static_cast<std::uint32_t>(fb->GetUserData().pointer);
        // Slot 0 is reserved to mean "no collider", so a fixture without a slot is ignored.
        if (slotA == 0 || slotB == 0) return;
        QueuedEvent e{};
        e.slotA = slotA;
        e.slotB = slotB;
        // The generations are noted now so that Resolve can later tell this use of the slot from a
        // reuse by another shape.
        e.generationA = world_.slots_[slotA].generation;
        e.generationB = world_.slots_[slotB].generation;
        e.colliderA = world_.slots_[slotA].collider;
        e.colliderB = world_.slots_[slotB].collider;
        e.trigger = fa->IsSensor() || fb->IsSensor();
        e.enabled = contact->IsEnabled();
        // Box2D computes no manifold for sensors, so there are no touching points to read; the two
        // sides get the centre of the opposite shape instead, and the normal stays zero.
        if (e.trigger) {
            e.pointForA = ShapeCentre(*fb);
            e.pointForB = ShapeCentre(*fa);
        } else {
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            const int n = contact->GetManifold()->pointCount;
            Vec2 p{};
            for (int i = 0; i < n; ++i) p += FromB2(wm.points[i]);
            // Two touching points are averaged: (1, 0) and (3, 0) give (2, 0). With no points the
            // middle between the two shape centres stands in, which also avoids dividing by zero.
            p = n > 0 ? p / static_cast<float>(n) : (ShapeCentre(*fa) + ShapeCentre(*fb)) * 0.5f;
            e.pointForA = e.pointForB = p;
            // Box2D's normal points from fixture A to fixture B; Deliver flips it for side A.
            e.normal = FromB2(wm.normal);
        }
        world_.queue_.push_back(e);
    }

  private:
    PhysicsWorld& world_;
};

// --- construction ---

PhysicsWorld::PhysicsWorld(Engine& engine, PhysicsSettings settings)
    : engine_(&engine), settings_(settings) {
    // The link is how Of() finds the world from an engine. The first world to claim it keeps it.
    auto& link = engine.Service<PhysicsWorldLink>();
    if (VANTLE_CHECK(
            link.world == nullptr,
            "PhysicsWorld: this engine already has a physics world; make one per engine")) {
        link.world = this;
    }
    listener_ = std::make_unique<ContactQueue>(*this);
    world_ = std::make_unique<b2World>(ToB2(settings_.gravity));
    world_->SetContactListener(listener_.get());
    world_->SetAllowSleeping(settings_.allowSleep);
    // Forces added for a step must last for all of its sub-steps; cleared after the step.
    world_->SetAutoClearForces(false);
    // Uses up slot 0 so that real shapes start at 1 and a zero in the fixture's user data can mean
    // "none".
    slots_.resize(1);
    // Must come last: attaching components needs the Box2D world and the reserved slot to be
    // there.
    Adopt();
}

PhysicsWorld::~PhysicsWorld() {
    // The engine may already be gone when the world outlives it; then there is nothing to undo.
    if (Engine::Current() == engine_) {
        // Unhooks from the engine before anything is torn down, so that the engine no longer calls
        // into a half-destroyed world.
        engine_->RemoveModule(*this);
        auto& link = engine_->Service<PhysicsWorldLink>();
        if (link.world == this) link.world = nullptr;
    }
    // Bodies and fixtures are freed together with the b2World below, so the components must forget
    // their pointers first. With `world_` and `body_` null, a component that outlives this world
    // is back in its unattached state, and a move still queued is dropped.
    for (Rigidbody2D* rb : bodies_) {
        rb->world_ = nullptr;
        rb->body_ = nullptr;
        rb->moveQueued_ = false;
        rb->move_ = {};
    }
    for (Collider* c : shapes_) {
        c->world_ = nullptr;
        c->fixture_ = nullptr;
        c->ownBody_ = nullptr;
        c->attached_ = nullptr;
    }
    world_->SetContactListener(nullptr);
    world_.reset();
}

PhysicsWorld* PhysicsWorld::Of(Engine& engine) {
    return engine.Service<PhysicsWorldLink>().world;
}

// Picks up components that were already active before the world existed. The pointers are
// collected first and attached after the walk over the scene has ended.
void PhysicsWorld::Adopt() {
    Scene& scene = engine_->GetScene();
    if (!scene.Loaded()) return;  // Load activates everything; the components attach then
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider*> shapes;
    scene.ForEachObject(false, [&](GameObject& o) {
        for (Rigidbody2D* rb : o.GetComponents<Rigidbody2D>())
            if (rb->IsActiveAndEnabled()) bodies.push_back(rb);
        for (Collider* c : o.GetComponents<Collider>())
            if (c->IsActiveAndEnabled()) shapes.push_back(c);
    });
    // Bodies go first: AttachShape gives up on a shape whose Rigidbody2D has no Box2D body yet.
    // BodyActivated already attaches the shapes below a body, so the second loop is left with
    // those that still have no world.
    for (Rigidbody2D* rb : bodies) BodyActivated(*rb);
    for (Collider* c : shapes)
        if (!c->world_) ShapeActivated(*c);
}

Vec2 PhysicsWorld::Gravity() const {
    return FromB2(world_->GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    settings_.gravity = gravity;
    world_->SetGravity(ToB2(gravity));
}

std::size_t PhysicsWorld::BodyCount() const {
    return static_cast<std::size_t>(world_->GetBodyCount());
}

// --- bodies ---

void PhysicsWorld::CreateBody(Rigidbody2D& rb) {
    // Makes the Box2D body at the object's world pose and adds it to `bodies_`. Position and angle
    // are stored twice: the synced pair is the object's side, compared in SyncIn, and the written
    // pair is the body's side, compared in WriteBack. Starting both at the current pose keeps the
    // first step from seeing a move that never happened.
    GameObject& o = rb.Object();
    const Vec2 position = o.Position().xy();
    const float degrees = o.Rotation();
    b2BodyDef def;
    def.type = ToB2(rb.type_);
    def.position = ToB2(position);
    def.angle = degrees * kDegToRad;
    if (rb.type_ != BodyType2D::Static) {
        def.linearVelocity = ToB2(rb.pendingVelocity_);
        def.angularVelocity = rb.pendingAngularVelocity_;
    }
    def.linearDamping = rb.linearDamping_;
    def.angularDamping = rb.angularDamping_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.fixedRotation_;
    def.bullet = rb.bullet_;
    def.allowSleep = rb.sleepingAllowed_;
    def.awake = true;
    def.enabled = true;
    rb.body_ = world_->CreateBody(&def);
    rb.world_ = this;
    rb.RememberAngle(def.angle, degrees);
    rb.syncedPosition_ = position;
    rb.syncedRotation_ = degrees;
    rb.writtenPosition_ = position;
    rb.writtenAngle_ = def.angle;
    // The index is taken before the push, so it is the place the body is about to get;
    // BodyDestroyed relies on it for removal without a search.
    rb.bodyIndex_ = bodies_.size();
    bodies_.push_back(&rb);
    // Velocities have gone into the definition (or are dropped for a static body). Pending forces
    // and impulses stay where they are until SyncIn hands them to ApplyPendingPushes.
    rb.pendingVelocity_ = {};
    rb.pendingAngularVelocity_ = 0;
    // No shapes are attached yet, so Box2D has no mass from them; this gives a dynamic body its
    // set mass, or 1 kg with auto mass, from the start.
    ApplyMassRule(&rb);
}

void PhysicsWorld::ApplyPendingPushes(Rigidbody2D& rb) {
    // Pushes given before the body existed wait for its shapes (which set its inertia).
    b2Body& b = *rb.body_;
    // Static and kinematic bodies do not react to pushes; theirs are discarded, since the fields
    // are cleared below in either case.
    if (b.GetType() == b2_dynamicBody) {
        if (rb.pendingForce_ != Vec2{}) b.ApplyForceToCenter(ToB2(rb.pendingForce_), true);
        if (rb.pendingImpulse_ != Vec2{})
            b.ApplyLinearImpulseToCenter(ToB2(rb.pendingImpulse_), true);
        if (rb.pendingTorque_ != 0) b.ApplyTorque(rb.pendingTorque_, true);
        if (rb.pendingAngularImpulse_ != 0) b.ApplyAngularImpulse(rb.pendingAngularImpulse_, true);
    }
    rb.pendingForce_ = rb.pendingImpulse_ = {};
    rb.pendingTorque_ = rb.pendingAngularImpulse_ = 0;
    if (rb.pendingInertia_) {
        const float inertia = *rb.pendingInertia_;
        rb.pendingInertia_.reset();
        rb.SetInertia(inertia);
    }
}

// Handles both a first activation and a return after BodyDeactivated, which keeps the Box2D body
// and merely disables it. Shapes are attached at the end, once `body_` is sure to exist.
void PhysicsWorld::BodyActivated(Rigidbody2D& rb) {
    if (!rb.body_) {
        CreateBody(rb);
    } else {
        // Back into the simulation at the object's current pose.
        GameObject& o = rb.Object();
        const Vec2 position = o.Position().xy();
        const float degrees = o.Rotation();
        // The object may have moved while its body was disabled, when SyncIn skips it. The pose is
        // fixed before SetEnabled, so that Box2D enters the fixtures into its broad-phase at the
        // new place and not at the old one.
        if (position != rb.syncedPosition_ || degrees != rb.syncedRotation_) {
            // If just the position changed, the body's own radians are kept; a trip through
            // degrees and back could alter them slightly.
            float radians = rb.body_->GetAngle();
            if (degrees != rb.syncedRotation_) {
                radians = degrees * kDegToRad;
                rb.RememberAngle(radians, degrees);
            }
            TeleportBody(rb, position, radians, false);
            rb.syncedPosition_ = position;
            rb.syncedRotation_ = degrees;
        }
        rb.body_->SetEnabled(true);
        rb.body_->SetAwake(true);
    }
    AttachShapesOf(rb);
}

void PhysicsWorld::BodyDeactivated(Rigidbody2D& rb) {
    // The body keeps its fixtures and its place in `bodies_`; loops that simulate or write poses
    // check IsEnabled instead.
    if (rb.body_) rb.body_->SetEnabled(false);
}

void PhysicsWorld::BodyDestroyed(Rigidbody2D& rb, bool reattachShapes) {
    // Taken out even when there is no Box2D body, so that a destruction between BeforeRender and
    // AfterRender leaves no entry pointing to this component.
    std::erase_if(drawn_, [&rb](const DrawnPose& d) { return d.body == &rb; });
    if (!rb.body_) {
        rb.world_ = nullptr;
        return;
    }
    // Collected first because DetachShape reorders `shapes_`. Detaching has to happen before
    // DestroyBody, which frees the body's fixtures and would leave the colliders with dangling
    // pointers.
    std::vector<Collider*> orphans;
    for (Collider* c : shapes_)
        if (c->attached_ == &rb) orphans.push_back(c);
    for (Collider* c : orphans) DetachShape(*c);
    if (rb.moveQueued_) std::erase(movers_, &rb);
    rb.moveQueued_ = false;
    rb.move_ = {};
    world_->DestroyBody(rb.body_);
    const std::size_t index = rb.bodyIndex_;
    // Removal by swapping: the last body takes the freed place and learns its new index. Removing
    // A from {A, B, C} leaves {C, B} with C at 0. It also works when the removed body is the last
    // one, but the list's order is not kept.
    bodies_[index] = bodies_.back();
    bodies_[index]->bodyIndex_ = index;
    bodies_.pop_back();
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    // A shape whose body went while the shape stays (only the body component was destroyed)
    // moves to the next body above it, or to a static body of its own.
    if (reattachShapes)
        for (Collider* c : orphans)
            if (!c->IsDestroyed() && c->IsActiveAndEnabled()) AttachShape(*c);
}

void PhysicsWorld::BodyTypeChanged(Rigidbody2D& rb) {
    // Needs an existing `body_`. SetType makes Box2D recompute the mass from the fixtures, which
    // is why the mass rule has to be applied again at the end.
    b2Body& b = *rb.body_;
    b.SetType(ToB2(rb.type_));
    // SetType drops the body's contacts; re-setting the pose makes Box2D look for the
    // running overlaps before the next step instead of after it.
    b.SetTransform(b.GetPosition(), b.GetAngle());
    b.SetAwake(true);
    ApplyMassRule(&rb);
}

void PhysicsWorld::ApplyMassRule(Rigidbody2D* rb) {
    // Box2D has just computed the mass from the shapes' densities (it does so whenever the
    // shapes or the kind change); put the body's own mass rule on top.
    if (!rb || !rb->body_) return;
    b2Body& b = *rb->body_;
    if (b.GetType() != b2_dynamicBody) return;
    b2MassData data;
    b.GetMassData(&data);
    // With auto mass, what Box2D computed from the densities stands. The rest handles a set mass,
    // and auto mass on a body whose shapes give none, which gets 1 kg.
    if (rb->useAutoMass_ && data.mass > 0) return;
    const float mass = rb->useAutoMass_ ? 1.0f : rb->mass_;
    float inertia = 0;  // about the centre of mass
    if (data.mass > 0) {
        // Box2D gives the inertia about the body's origin, but scaling by mass has to happen about
        // the centre of mass, so the offset part is taken off here and added again below. With
        // shape mass 2, centre (1, 0), I = 3 and a set mass of 4: (3 - 2) * 2 = 2, then 2 + 4 * 1
        // = 6. Running it again on that result changes nothing.
        inertia = (data.I - data.mass * b2Dot(data.center, data.center)) * (mass / data.mass);
    } else {
        data.center.SetZero();
    }
    data.mass = mass;
    data.I = inertia + mass * b2Dot(data.center, data.center);
    b.SetMassData(&data);
}

// The target itself sits in `rb.move_`; this list just says who has one. The flag keeps a body
// from being listed twice when several moves are requested before a step.
void PhysicsWorld::QueueMove(Rigidbody2D& rb) {
    if (rb.moveQueued_) return;
    rb.moveQueued_ = true;
    movers_.push_back(&rb);
}

// Puts the body at a pose at once, without sweeping through what lies between. With `moveObject`
// false the object is already there, and the caller updates the synced pose itself.
void PhysicsWorld::TeleportBody(Rigidbody2D& rb, Vec2 position, float radians, bool moveObject) {
    b2Body& b = *rb.body_;
    b.SetTransform(ToB2(position), radians);
    // Recording the pose as written keeps WriteBack from copying it to the object again unless the
    // step moves the body further.
    rb.writtenPosition_ = position;
    rb.writtenAngle_ = radians;
    if (b.GetType() != b2_staticBody) b.SetAwake(true);
    if (b.GetType() != b2_dynamicBody) WakeOverlapping(b);
    if (!moveObject) return;
    GameObject& o = rb.Object();
    o.SetPosition({position.x, position.y, o.Position().z});
    o.SetRotation(rb.DegreesOf(radians));
    // Read back from the object instead of copied from the arguments: going through a parent's
    // transform may round, and a tiny difference would look like a move by game code in the next
    // SyncIn.
    rb.syncedPosition_ = o.Position().xy();
    rb.syncedRotation_ = o.Rotation();
}

// Wakes dynamic bodies whose bounds meet the bounds of this one. The test uses boxes, so a near
// neighbour may be woken without touching. A disabled body has no broad-phase entries to read
// bounds from, hence the early return.
void PhysicsWorld::WakeOverlapping(b2Body& body) {
    // A sleeping dynamic body does not notice a static or kinematic one teleported onto it.
    if (!body.IsEnabled()) return;
    b2AABB box;
    bool any = false;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            // b2AABB starts uninitialised, so the first box is assigned and later ones are merged
            // into it.
            if (!any)
                box = f->GetAABB(i);
            else
                box.Combine(f->GetAABB(i));
            any = true;
        }
    }
    if (!any) return;
    struct Waker : b2QueryCallback {
        b2Body* self;
        bool ReportFixture(b2Fixture* fixture) override {
            b2Body* other = fixture->GetBody();
            if (other != self && other->GetType() == b2_dynamicBody) other->SetAwake(true);
            // Returning true tells Box2D to go on with the query; false would stop at the first
            // fixture found.
            return true;
        }
    } waker;
    waker.self = &body;
    world_->QueryAABB(&waker, box);
}

// --- shapes ---

void PhysicsWorld::AttachShapesOf(Rigidbody2D& rb) {
    // Claims the shapes on this object and below it whose nearest body is `rb`; those under a
    // nested Rigidbody2D stay with that one. A shape that was on a static body of its own, or on a
    // body higher up, is detached and moves over here.
    for (Collider* c : rb.Object().GetComponentsInChildren<Collider>(false)) {
        if (!c->IsActiveAndEnabled()) continue;  // it attaches itself when it activates
        if (c->Object().GetComponentInParent<Rigidbody2D>() != &rb) continue;
        if (c->world_ && c->attached_ == &rb) continue;
        if (c->world_) DetachShape(*c);
        AttachShape(*c);
    }
}

void PhysicsWorld::ShapeActivated(Collider& c) {
    if (c.world_) return;
    AttachShape(c);
}

void PhysicsWorld::ShapeDeactivated(Collider& c) {
    if (c.world_ == this) DetachShape(c);
}

// Writes the numbers that decide where a shape sits in its body, so that SyncIn can spot a change
// by comparing them with the stored copy. Returns how many were written, or -1 when the walk up
// reaches the root without meeting the body's object. `key` needs room for as many floats as
// `placement_` holds.
int PhysicsWorld::PlacementKey(const Collider& c, const GameObject& bodyObject, float* key) const {
    // The inputs of the shape's placement in its body: the body object's scale and the
    // local transforms from the shape's object up to (not including) the body's object.
    const int capacity = static_cast<int>(c.placement_.size());
    int n = 0;
    const Vec3 bodyScale = bodyObject.LossyScale();
    key[n++] = bodyScale.x;
    key[n++] = bodyScale.y;
    for (const GameObject* o = &c.Object(); o != &bodyObject; o = o->Parent()) {
        if (!o) return -1;            // moved out from under its body
        // Two floats for the body's scale plus five per link: the 32 places cover a shape up to
        // six links below its body. A shape on the body's own object uses just the first two.
        if (n + 5 > capacity) break;  // deeper links are not watched
        const Vec3 p = o->LocalPosition();
        const Vec3 s = o->LocalScale();
        key[n++] = p.x;
        key[n++] = p.y;
        key[n++] = o->LocalRotation();
        key[n++] = s.x;
        key[n++] = s.y;
    }
    return n;
}

bool PhysicsWorld::BuildFixtureShape(Collider& c, GameObject& bodyObject, ShapeGeometry& out) {
    // Compose the local transforms from the shape's object up to the body's object, then
    // the body object's scale (a body's frame has its object's position and rotation only).
    ShapeTransform t;
    // Works outwards from the shape. A link scales, then rotates, then shifts, and the shift goes
    // to the origin alone because the axes are directions. With a child at (1, 0) scaled by 2
    // under a body scaled by 3, the x axis goes (1, 0), (2, 0), (6, 0) and the origin (0, 0), (1,
    // 0), (3, 0), so a local point (1, 0) lands at (9, 0).
    for (const GameObject* o = &c.Object(); o && o != &bodyObject; o = o->Parent()) {
        const Vec3 s = o->LocalScale();
        const float r = o->LocalRotation();
        auto link = [&](Vec2 v) { return Vec2{v.x * s.x, v.y * s.y}.Rotated(r); };
        t.xAxis = link(t.xAxis);
        t.yAxis = link(t.yAxis);
        t.origin = link(t.origin) + o->LocalPosition().xy();
    }
    const Vec3 bs = bodyObject.LossyScale();
    auto scale = [&](Vec2 v) { return Vec2{v.x * bs.x, v.y * bs.y}; };
    t.xAxis = scale(t.xAxis);
    t.yAxis = scale(t.yAxis);
    t.origin = scale(t.origin);
    // Stored before the geometry is tried, so that a degenerate shape is not rebuilt at every step
    // but waits until one of these numbers changes.
    c.placementCount_ = std::max(0, PlacementKey(c, bodyObject, c.placement_.data()));
    if (c.BuildGeometry(t, out)) {
        c.degenerateLogged_ = false;
        return true;
    }
    // A zero scale is a normal passing state (objects that grow in); anything else is a mistake.
    const float area = t.xAxis.x * t.yAxis.y - t.xAxis.y * t.yAxis.x;
    if (area != 0 && !c.degenerateLogged_) {
        c.degenerateLogged_ = true;
        log::Error(
            "{} on '{}': the shape is degenerate (fewer than 3 distinct corners, more than {}, "
            "no area, or a radius near 0); it takes no part in physics until its size or scale "
            "changes",
            c.TypeName(), c.Object().Path(), kMaxPolygonVertices);
    }
    return false;
}

void PhysicsWorld::AttachShape(Collider& c) {
    // The nearest body at or above the shape's object decides where the fixture goes. When that
    // body is not made yet, nothing is recorded and `world_` stays null, which lets AttachShapesOf
    // pick the shape up later.
    Rigidbody2D* owner = c.Object().GetComponentInParent<Rigidbody2D>();
    if (owner && !owner->body_) return;  // the body attaches its shapes when it activates
    GameObject& bodyObject = owner ? owner->Object() : c.Object();
    // Registered before the geometry is built, so a degenerate shape is in `shapes_` too and
    // SyncIn can notice when its scale becomes usable.
    c.world_ = this;
    c.attached_ = owner;
    c.shapeIndex_ = shapes_.size();
    shapes_.push_back(&c);
    if (!owner) {
        b2BodyDef def;
        def.type = b2_staticBody;
        // A shape without a Rigidbody2D follows its own object; SyncIn compares against this pose
        // to move the static body along.
        c.syncedPosition_ = c.Object().Position().xy();
        c.syncedRotation_ = c.Object().Rotation();
        def.position = ToB2(c.syncedPosition_);
        def.angle = c.syncedRotation_ * kDegToRad;
        c.ownBody_ = world_->CreateBody(&def);
    }
    ShapeGeometry g;
    if (!BuildFixtureShape(c, bodyObject, g)) return;  // kept, without a fixture, until it changes
    b2CircleShape circle;
    b2PolygonShape polygon;
    ToB2Shape(g, circle, polygon);
    std::uint32_t slot;
    // Freed slots are reused first. Their generation was raised on release and is not reset here,
    // so old events cannot match the new shape.
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[slot].collider = &c;
    b2FixtureDef def;
    def.shape = g.kind == ShapeGeometry::Kind::Circle ? static_cast<const b2Shape*>(&circle)
                                                      : static_cast<const b2Shape*>(&polygon);
    def.density = c.isTrigger_ ? 0.0f : c.density_;  // triggers add no mass
    def.friction = c.friction_;
    def.restitution = c.restitution_;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = slot;
    b2Body* body = owner ? owner->body_ : c.ownBody_;
    c.fixture_ = body->CreateFixture(&def);
    c.slot_ = slot;
    // Creating a fixture with density makes Box2D recompute the body's mass and overwrite the set
    // one, so the rule goes on top again. It does nothing for a shape on its own static body,
    // where `owner` is null.
    ApplyMassRule(owner);
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
}

// Takes the fixture out of Box2D and gives its slot back, while the collider stays in `shapes_`.
// Does nothing when there is no fixture, so a degenerate shape can pass through here too.
void PhysicsWorld::ReleaseFixture(Collider& c) {
    if (!c.fixture_) return;
    c.fixture_->GetBody()->DestroyFixture(c.fixture_);
    // Destroying a fixture also makes Box2D recompute the mass, from the shapes that are left.
    ApplyMassRule(c.attached_);
    c.fixture_ = nullptr;
    // A new generation: contacts still queued for this slot no longer resolve to it.
    ShapeSlot& s = slots_[c.slot_];
    s.collider = nullptr;
    s.generation++;
    freeSlots_.push_back(c.slot_);
    c.slot_ = 0;
}

// Undoes AttachShape completely: fixture, own static body, list entry and pointers. The fixture
// goes first because destroying its body would free it as well.
void PhysicsWorld::DetachShape(Collider& c) {
    ReleaseFixture(c);
    if (c.ownBody_) {
        world_->DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
    if (c.world_ == this) {
        const std::size_t index = c.shapeIndex_;
        // The same swap removal as for bodies; the order of `shapes_` changes, so do not detach
        // while looping over it.
        shapes_[index] = shapes_.back();
        shapes_[index]->shapeIndex_ = index;
        shapes_.pop_back();
    }
    c.world_ = nullptr;
    c.attached_ = nullptr;
}

// Rebuilds the geometry after a change of settings or placement, with three outcomes: degenerate
// shapes lose their fixture, shapes that had none are attached anew, and the others are edited in
// place.
void PhysicsWorld::ShapeChanged(Collider& c) {
    GameObject& bodyObject = c.attached_ ? c.attached_->Object() : c.Object();
    ShapeGeometry g;
    if (!BuildFixtureShape(c, bodyObject, g)) {
        ReleaseFixture(c);  // degenerate now: out of the simulation, still watched
        return;
    }
    if (!c.fixture_) {  // was degenerate: attach afresh
        DetachShape(c);
        AttachShape(c);
        return;
    }
    // Same kind of shape: change it in place, so running contacts carry on.
    b2Shape* shape = c.fixture_->GetShape();
    // The casts are unchecked: a collider must keep producing the kind its fixture was created
    // with.
    if (g.kind == ShapeGeometry::Kind::Circle) {
        auto* circle = static_cast<b2CircleShape*>(shape);
        circle->m_p = ToB2(g.center);
        circle->m_radius = g.radius;
    } else {
        b2Vec2 points[kMaxPolygonVertices];
        for (int i = 0; i < g.count; ++i) points[i] = ToB2(g.points[static_cast<std::size_t>(i)]);
        static_cast<b2PolygonShape*>(shape)->Set(points, g.count);
    }
    b2Body* body = c.fixture_->GetBody();
    // Box2D does not notice edits made directly to a shape, so mass and bounds are refreshed by
    // hand here.
    body->ResetMassData();
    ApplyMassRule(c.attached_);
    // Refresh the broad-phase bounds (SetTransform re-synchronises the body's fixtures).
    body->SetTransform(body->GetPosition(), body->GetAngle());
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
}

void PhysicsWorld::ShapeMaterialChanged(Collider& c) {
    if (!c.fixture_) return;
    b2Fixture& f = *c.fixture_;
    // Switching a solid shape to a trigger takes its mass away, and switching back restores it, so
    // SetTrigger can change the body's mass as well.
    const float density = c.isTrigger_ ? 0.0f : c.density_;
    const bool massChanged = f.GetDensity() != density;
    f.SetSensor(c.isTrigger_);
    f.SetDensity(density);
    f.SetFriction(c.friction_);
    f.SetRestitution(c.restitution_);
    if (massChanged) {
        // SetDensity alone leaves the body's mass as it was until ResetMassData is called.
        f.GetBody()->ResetMassData();
        ApplyMassRule(c.attached_);
    }
}

// --- the step ---

void PhysicsWorld::SyncIn() {
    // Bodies come first, then the shapes within them. Needs to run before the moves are prepared,
    // since these measure their distance from the body's current pose.
    for (Rigidbody2D* rb : bodies_) {
        b2Body& b = *rb->body_;
        // A disabled body keeps its pending pushes and its old synced pose; BodyActivated catches
        // up on the pose when it returns.
        if (!b.IsEnabled()) continue;
        if (rb->HasPendingPushes()) ApplyPendingPushes(*rb);
        const GameObject& o = rb->Object();
        const Vec2 position = o.Position().xy();
        const float degrees = o.Rotation();
        // The synced values are what the object last reported or was last given, so an exact
        // comparison tells an outside move from the world's own writes.
        if (position == rb->syncedPosition_ && degrees == rb->syncedRotation_) continue;
        // Game code moved the object: teleport the body there (keeping its exact angle when
        // only the position changed).
        float radians = b.GetAngle();
        if (degrees != rb->syncedRotation_) {
            radians = degrees * kDegToRad;
            rb->RememberAngle(radians, degrees);
        }
        TeleportBody(*rb, position, radians, false);
        rb->syncedPosition_ = position;
        rb->syncedRotation_ = degrees;
        stats_.teleports++;
    }
    float key[32];
    std::vector<Collider*> moved;
    for (Collider* c : shapes_) {
        // For a shape with its own body the placement key holds just the object's scale, so its
        // position and rotation are compared here separately.
        if (c->ownBody_) {
            const Vec2 position = c->Object().Position().xy();
            const float degrees = c->Object().Rotation();
            if (position != c->syncedPosition_ || degrees != c->syncedRotation_) {
                c->ownBody_->SetTransform(ToB2(position), degrees * kDegToRad);
                WakeOverlapping(*c->ownBody_);
                c->syncedPosition_ = position;
                c->syncedRotation_ = degrees;
                stats_.teleports++;
            }
        }
        const GameObject& bodyObject = c->attached_ ? c->attached_->Object() : c->Object();
        const int n = PlacementKey(*c, bodyObject, key);
        // The count is compared first. A result of -1 never equals the stored count, which is at
        // least 0, so std::equal is not reached with a negative length.
        if (n != c->placementCount_ || !std::equal(key, key + n, c->placement_.data()))
            moved.push_back(c);
    }
    // Done in a second loop because detaching and attaching reorder `shapes_`.
    for (Collider* c : moved) {
        if (c->world_ != this) continue;
        const GameObject& bodyObject = c->attached_ ? c->attached_->Object() : c->Object();
        if (PlacementKey(*c, bodyObject, key) < 0) {
            DetachShape(*c);  // now under another body (or none): attach where it is now
            AttachShape(*c);
        } else {
            ShapeChanged(*c);
        }
    }
}

// Gives queued bodies the velocity that reaches their target in `dt` and returns how many
// sub-steps that takes. The earlier velocities are saved, and FinishMoves has to follow to put
// them back.
int PhysicsWorld::PrepareMoves(float dt) {
    int subSteps = 1;
    for (Rigidbody2D* rb : movers_) {
        b2Body& b = *rb->body_;
        Rigidbody2D::Move& m = rb->move_;
        m.savedVelocity = FromB2(b.GetLinearVelocity());
        m.savedAngularVelocity = b.GetAngularVelocity();
        float turn = 0;
        float travel = 0;
        if (m.rotationDegrees) {
            turn = *m.rotationDegrees * kDegToRad - b.GetAngle();
            b.SetAngularVelocity(turn / dt);
        }
        if (m.position) {
            const Vec2 d = *m.position - FromB2(b.GetPosition());
            travel = d.Length();
            b.SetLinearVelocity(ToB2(d / dt));
        }
        if (!b.IsEnabled()) continue;  // turned at once in FinishMoves
        // Box2D limits how far a body may travel and turn in one step, so long moves are split.
        // With its default of 2 units, a move of 5 needs 2.5 and gets 3 sub-steps; the velocity
        // still refers to the whole `dt`, so each covers a third of the way.
        const float need = std::max(std::fabs(turn) / b2_maxRotation, travel / b2_maxTranslation);
        // A move of exactly 4 units may come out as 2.00001 through rounding; the slack makes that
        // 2 sub-steps, not 3.
        subSteps = std::max(subSteps, static_cast<int>(std::ceil(need - kLimitSlack)));
    }
    // The cap bounds the cost of a step. A kinematic body that falls short is still placed on its
    // target by FinishMoves.
    return std::min(subSteps, kMaxSubSteps);
}

void PhysicsWorld::FinishMoves() {
    for (Rigidbody2D* rb : movers_) {
        b2Body& b = *rb->body_;
        Rigidbody2D::Move& m = rb->move_;
        // The velocity was just a means to reach the target; without this the body would keep
        // flying at that speed.
        b.SetLinearVelocity(ToB2(m.savedVelocity));
        b.SetAngularVelocity(m.savedAngularVelocity);
        // Kinematic bodies (and bodies out of the simulation) end exactly on the target; a
        // dynamic body ends where its contacts let it.
        if (b.GetType() == b2_kinematicBody || !b.IsEnabled()) {
            const Vec2 position = m.position ? *m.position : FromB2(b.GetPosition());
            float radians = b.GetAngle();
            if (m.rotationDegrees) {
                radians = *m.rotationDegrees * kDegToRad;
                rb->RememberAngle(radians, *m.rotationDegrees);
            }
            // WriteBack skips disabled bodies, so for these the object has to be moved here as
            // well.
            if (b.IsEnabled())
                b.SetTransform(ToB2(position), radians);  // written back next
            else
                TeleportBody(*rb, position, radians, true);
        }
        rb->moveQueued_ = false;
        rb->move_ = {};
    }
    movers_.clear();
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody2D* rb : bodies_) {
        const b2Body& b = *rb->body_;
        if (!b.IsEnabled() || b.GetType() == b2_staticBody) continue;
        const Vec2 position = FromB2(b.GetPosition());
        const float radians = b.GetAngle();
        // A body that rested is skipped, so its object is not rewritten with values that passed
        // through a conversion from radians to degrees.
        if (position == rb->writtenPosition_ && radians == rb->writtenAngle_) continue;
        rb->writtenPosition_ = position;
        rb->writtenAngle_ = radians;
        GameObject& o = rb->Object();
        const float degrees = rb->DegreesOf(radians);
        if (!o.Parent()) {
            o.SetLocalPosition({position.x, position.y, o.LocalPosition().z});
            o.SetLocalRotation(degrees);
            rb->syncedPosition_ = position;
            rb->syncedRotation_ = degrees;
        } else {
            o.SetPosition({position.x, position.y, o.Position().z});
            o.SetRotation(degrees);
            // Under a parent the world pose is converted to a local one and back, which may round;
            // remembering what the object now reports keeps SyncIn from taking that for a
            // teleport.
            rb->syncedPosition_ = o.Position().xy();
            rb->syncedRotation_ = o.Rotation();
        }
    }
}

void PhysicsWorld::RememberStepStarts() {
    // Taken after SyncIn, so a teleport counts as the starting point and BeforeRender does not
    // draw the object gliding across from its old place.
    for (Rigidbody2D* rb : bodies_) {
        const b2Body& b = *rb->body_;
        rb->stepPoseKnown_ = b.IsEnabled() && b.GetType() != b2_staticBody;
        if (!rb->stepPoseKnown_) continue;
        const GameObject& o = rb->Object();
        rb->stepStartPosition_ = o.Position().xy();
        rb->stepStartRotation_ = o.Rotation();
    }
}

void PhysicsWorld::RememberStepEnds() {
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->stepPoseKnown_) continue;
        const GameObject& o = rb->Object();
        rb->stepEndPosition_ = o.Position().xy();
        rb->stepEndRotation_ = o.Rotation();
    }
}

// Draws moving bodies between the start and the end of the last step, according to the time
// gathered towards the next one. With a step of 0.02 and 0.005 gathered, t is 0.25, so a body that
// went from x = 1 to x = 3 is drawn at 1.5. The real local poses are kept in `drawn_` for
// AfterRender.
void PhysicsWorld::BeforeRender(Engine& engine) {
    drawn_.clear();
    const float step = engine.Settings().fixedDeltaTime;
    // Nothing is blended while time stands still; the negated test also rejects a NaN step before
    // it is used as a divisor.
    if (engine.Settings().timeScale <= 0 || !(step > 0)) return;
    const float t =
        std::clamp(static_cast<float>(engine.Clock().physicsAccumulator / step), 0.0f, 1.0f);
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->stepPoseKnown_ || !rb->body_->IsEnabled()) continue;
        GameObject& o = rb->Object();
        if (!o.ActiveInHierarchy()) continue;
        // Moved by game code since the step (a teleport, a reset): drawn where it is.
        if (o.Position().xy() != rb->stepEndPosition_ || o.Rotation() != rb->stepEndRotation_)
            continue;
        if (rb->stepStartPosition_ == rb->stepEndPosition_ &&
            rb->stepStartRotation_ == rb->stepEndRotation_)
            continue;
        int depth = 0;
        for (const GameObject* p = o.Parent(); p; p = p->Parent()) ++depth;
        drawn_.push_back(
            {rb, o.LocalPosition(), o.LocalRotation(), depth,
             rb->stepStartPosition_ + (rb->stepEndPosition_ - rb->stepStartPosition_) * t,
             rb->stepStartRotation_ + (rb->stepEndRotation_ - rb->stepStartRotation_) * t});
    }
    // Parents are placed before their children: moving a parent afterwards would carry along a
    // child that had already been put at its world pose.
    std::stable_sort(drawn_.begin(), drawn_.end(),
                     [](const DrawnPose& a, const DrawnPose& b) { return a.depth < b.depth; });
    for (const DrawnPose& d : drawn_) {
        GameObject& o = d.body->Object();
        o.SetPosition({d.position.x, d.position.y, o.Position().z});
        o.SetRotation(d.degrees);
    }
}

void PhysicsWorld::AfterRender(Engine&) {
    // Restores local poses, which do not depend on the parents, so the order does not matter here
    // and the values return without rounding.
    for (const DrawnPose& d : drawn_) {
        GameObject& o = d.body->Object();
        o.SetLocalPosition(d.localPosition);
        o.SetLocalRotation(d.localRotation);
    }
    drawn_.clear();
}

void PhysicsWorld::PhysicsStep(Engine&, float dt) {
    stats_ = {};
    // Written as a negation so that NaN is refused along with zero and negative times;
    // PrepareMoves divides by `dt`.
    if (!(dt > 0)) return;
    SyncIn();
    RememberStepStarts();
    const int subSteps = PrepareMoves(dt);
    const float h = dt / static_cast<float>(subSteps);
    for (int i = 0; i < subSteps; ++i)
        world_->Step(h, settings_.velocityIterations, settings_.positionIterations);
    // Automatic clearing is off, so without this call the forces would pile up from step to step.
    world_->ClearForces();
    FinishMoves();
    WriteBack();
    // Before Dispatch on purpose: when a contact handler moves an object, its pose no longer
    // matches the step's end and BeforeRender leaves it where the handler put it.
    RememberStepEnds();
    stats_.subSteps = subSteps;
    stats_.eventsQueued = queue_.size();
    ++stepCount_;
    Dispatch();
}

// --- events ---

Collider* PhysicsWorld::Resolve(std::uint32_t slot, std::uint32_t generation) const {
    // Gives the collider that still holds the slot, or null. An event noted for slot 3 at
    // generation 0 finds nothing once that shape is released, even if slot 3, now at generation 1,
    // belongs to another shape.
    if (slot == 0 || slot >= slots_.size()) return nullptr;
    const ShapeSlot& s = slots_[slot];
    return s.generation == generation ? s.collider : nullptr;
}

void PhysicsWorld::Dispatch() {
    if (queue_.empty()) return;
    VANTLE_CHECK_OR_RETURN_VOID(!inDispatch_,
                                "PhysicsWorld: a physics step was run from a contact handler; "
                                "contacts are dispatched after the step");
    // Events move to a separate list before any handler runs, so the loop below does not walk over
    // the queue that Box2D's callbacks append to.
    dispatching_.swap(queue_);
    queue_.clear();
    if (stats_.subSteps > 1) {
        // Sub-steps may report a pair more than once; one "begin" per pair per step.
        std::vector<QueuedEvent> unique;
        for (const QueuedEvent& e : dispatching_) {
            // A pair counts as the same in either order, so (3, 5) and a later (5, 3) become one
            // event; the first report is kept with its point and normal.
            const bool seen = std::any_of(unique.begin(), unique.end(), [&](const QueuedEvent& u) {
                const bool same = u.slotA == e.slotA && u.slotB == e.slotB &&
                                  u.generationA == e.generationA && u.generationB == e.generationB;
                const bool swapped = u.slotA == e.slotB && u.slotB == e.slotA &&
                                     u.generationA == e.generationB &&
                                     u.generationB == e.generationA;
                return same || swapped;
            });
            if (!seen) unique.push_back(e);
        }
        dispatching_.swap(unique);
    }
    inDispatch_ = true;
    for (const QueuedEvent& e : dispatching_) {
        // Side A hears first, then side B. Side B's state is checked afresh, so a handler on A
        // that takes B's shape out also cancels B's call.
        Deliver(e, true);
        Deliver(e, false);
    }
    inDispatch_ = false;
    dispatching_.clear();
}

// Tells the components on one side's object about the contact. The receiver is looked up by slot
// and generation, while the other side may be inactive by now and need only not be destroyed.
void PhysicsWorld::Deliver(const QueuedEvent& e, bool sideA) {
    const std::uint32_t slot = sideA ? e.slotA : e.slotB;
    const std::uint32_t generation = sideA ? e.generationA : e.generationB;
    Collider* own = Resolve(slot, generation);
    Collider* other = sideA ? e.colliderB : e.colliderA;
    // The receiving shape must still be the one that touched (not deactivated, disabled,
    // destroyed or re-made since); the other side must still exist.
    if (!own || !own->IsActiveAndEnabled() || !own->Object().ActiveInHierarchy() ||
        other->IsDestroyed() || other->Object().IsDestroyed()) {
        stats_.eventsDropped++;
        return;
    }
    GameObject& receiver = own->Object();
    Contact contact;
    contact.otherObject = &other->Object();
    contact.otherCollider = other;
    contact.ownCollider = own;
    contact.enabled = e.enabled;
    contact.point = sideA ? e.pointForA : e.pointForB;
    // Contact::normal points from the other shape to the receiver. The stored normal runs from A
    // to B, which is already right for B and has to be reversed for A.
    contact.normal = sideA ? -e.normal : e.normal;
    // A copy of the component list, because a handler may add or remove components on the receiver
    // during the loop.
    receivers_.clear();
    for (const auto& c : receiver.Components()) receivers_.push_back(c.get());
    for (Component* c : receivers_) {
        // A handler may take the receiver out: the rest of its components hear nothing more.
        if (Resolve(slot, generation) != own || !receiver.ActiveInHierarchy()) break;
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        if (e.trigger)
            CallHook(*c, "OnTriggerBegin", [&] { c->OnTriggerBegin(contact); });
        else
            CallHook(*c, "OnContactBegin", [&] { c->OnContactBegin(contact); });
    }
    // Counts sides, not pairs: a contact heard by both objects adds two.
    stats_.eventsDelivered++;
}

}  // namespace engine
