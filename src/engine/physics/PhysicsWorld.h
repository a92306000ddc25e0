// PhysicsWorld: the engine module that owns the Box2D world and runs the 2D
// physics of the scene's Rigidbody2D and Collider components.
//
//   engine::Engine engine;
//   engine::PhysicsWorld physics(engine);   // one per engine, made after it
//   engine.AddModule(physics);              // the frame loop then calls PhysicsStep
//
// Each physics step (the frame loop has already run every component's
// OnPhysicsStep):
//   1. sync in: bodies whose object's transform was written by game code since
//      the last step are teleported there and woken; shapes whose object's
//      local transform or scale changed are rebuilt;
//   2. simulate: one Box2D step, or several equal sub-steps of the whole world
//      when a MoveRotation / MovePosition asks for more than Box2D moves in one
//      step (90° or 2 units). Sub-steps are used only in steps that need them;
//      bodies moving at constant velocity end where one step would have put
//      them, forces and contacts are integrated in finer slices of the same time;
//   3. write back: simulated poses go to the objects' transforms;
//   4. dispatch: that step's contact and trigger begins, in the order Box2D
//      found them, to both sides, outside Box2D's callbacks. An event is dropped
//      for a side whose shape has left the simulation, or whose object is no
//      longer active, by the time it is delivered (an earlier handler of the same
//      dispatch may have deactivated it), and when the other side has been destroyed.
//
// Drawing: physics steps at its own rate (50 Hz by default) under a display of
// another (60 Hz), so a body drawn at its last step would stand still one frame
// and jump the next. While the frame is drawn (BeforeRender .. AfterRender) each
// simulated body is shown between the poses of its last two steps, by the
// fraction of a step the clock has run since (Unity's rigidbody interpolation):
// one step late, moving evenly. A body moved by game code since its last step is
// drawn where it is; so is everything while time is stopped. Afterwards every
// transform is put back exactly, so physics and game code never see the drawn pose.
//
// Lifetime: components attach to the world of their engine (PhysicsWorld::Of)
// when they activate; a world made after components are already active adopts
// them. Destroying the world (before its engine) detaches every component; they
// keep their settings and do nothing more. Bodies are destroyed with their
// components, never inside a Box2D callback.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Contact.h"
#include "engine/core/Engine.h"
#include "engine/physics/BodyTypes.h"

class b2World;
class b2Body;
class b2Fixture;

namespace engine {

class Collider;
class Rigidbody2D;
struct ShapeGeometry;
struct ShapeTransform;

class PhysicsWorld : public EngineModule {
  public:
    explicit PhysicsWorld(Engine& engine, PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of `engine`, or nullptr when it has none.
    static PhysicsWorld* Of(Engine& engine);

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    /// What the last step did (for tests, profiling overlays and benchmarks).
    struct StepStats {
        int subSteps = 0;
        std::size_t eventsQueued = 0;
        std::size_t eventsDelivered = 0;  // sides delivered (one event has two sides)
        std::size_t eventsDropped = 0;    // sides dropped
        std::size_t teleports = 0;
    };
    const StepStats& LastStep() const { return stats_; }
    std::size_t BodyCount() const;
    std::size_t ShapeCount() const { return shapes_.size(); }
    std::uint64_t StepCount() const { return stepCount_; }
    /// Most sub-steps one step may take; turns beyond it are finished by a teleport.
    static constexpr int kMaxSubSteps = 8;

    void PhysicsStep(Engine& engine, float dt) override;
    void BeforeRender(Engine& engine) override;
    void AfterRender(Engine& engine) override;

  private:
    friend class Rigidbody2D;
    friend class Collider;
    class ContactQueue;

    struct QueuedEvent {
        std::uint32_t slotA, slotB;
        std::uint32_t generationA, generationB;
        Collider* colliderA;
        Collider* colliderB;
        bool trigger;
        bool enabled;
        Vec2 pointForA;  // the contact point, or for triggers the other shape's centre
        Vec2 pointForB;
        Vec2 normal;  // from A towards B
    };
    struct ShapeSlot {
        Collider* collider = nullptr;
        std::uint32_t generation = 0;
    };

    // Called by the components.
    void BodyActivated(Rigidbody2D& body);
    void BodyDeactivated(Rigidbody2D& body);
    void BodyDestroyed(Rigidbody2D& body, bool reattachShapes);
    void BodyTypeChanged(Rigidbody2D& body);
    void QueueMove(Rigidbody2D& body);
    void ApplyMassRule(Rigidbody2D* body);
    void ApplyPendingPushes(Rigidbody2D& body);
    void TeleportBody(Rigidbody2D& body, Vec2 position, float radians, bool moveObject);
    void ShapeActivated(Collider& shape);
    void ShapeDeactivated(Collider& shape);
    void ShapeChanged(Collider& shape);
    void ShapeMaterialChanged(Collider& shape);

    void Adopt();
    void CreateBody(Rigidbody2D& body);
    void AttachShapesOf(Rigidbody2D& body);
    void AttachShape(Collider& shape);
    void DetachShape(Collider& shape);
    /// Takes the shape's fixture out of the simulation and frees its slot; the shape
    /// stays registered (nothing happens when it has no fixture).
    void ReleaseFixture(Collider& shape);
    bool BuildFixtureShape(Collider& shape, GameObject& bodyObject, ShapeGeometry& out);
    void UpdateShapeInPlace(Collider& shape);
    int PlacementKey(const Collider& shape, const GameObject& bodyObject, float* key) const;
    void WakeOverlapping(b2Body& body);

    struct DrawnPose {
        Rigidbody2D* body;
        Vec3 localPosition;  // put back after drawing
        float localRotation;
        int depth;  // parents are posed before their children
        Vec2 position;
        float degrees;
    };

    void SyncIn();
    void RememberStepStarts();
    void RememberStepEnds();
    int PrepareMoves(float dt);
    void FinishMoves();
    void WriteBack();
    void Dispatch();
    void Deliver(const QueuedEvent& e, bool sideA);
    Collider* Resolve(std::uint32_t slot, std::uint32_t generation) const;

    Engine* engine_;
    PhysicsSettings settings_;
    std::unique_ptr<ContactQueue> listener_;
    std::unique_ptr<b2World> world_;
    std::vector<Rigidbody2D*> bodies_;  // every component with a body (enabled or not)
    std::vector<Collider*> shapes_;     // every attached shape
    std::vector<ShapeSlot> slots_;      // index 0 unused: fixture user data 0 means "none"
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Rigidbody2D*> movers_;  // bodies with a MoveRotation / MovePosition due
    std::vector<QueuedEvent> queue_;
    std::vector<DrawnPose> drawn_;  // bodies shown in a drawn pose during this render
    std::vector<QueuedEvent> dispatching_;
    std::vector<Component*> receivers_;
    bool inDispatch_ = false;
    bool stepping_ = false;
    StepStats stats_;
    std::uint64_t stepCount_ = 0;
};

}  // namespace engine
