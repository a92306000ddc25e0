// Contact and trigger begins: who receives them, what they carry, and what
// happens when handlers change the scene in the middle of a dispatch.
#include "PhysicsTestScene.h"

#include "engine/core/Log.h"

namespace {

using namespace physics_test;
using engine::BodyType2D;
using engine::Vec2;

class ContactDispatch : public PhysicsTest {};

// An arrow whose body shape is on its root and whose tip "czubek" is a child shape of the
// same body, flying right at 5 units per second.
engine::GameObject& MakeArrow(PhysicsTest& t, engine::Scene& scene, Vec2 at) {
    engine::GameObject& arrow = scene.CreateObject("arrow");
    arrow.SetPosition(at);
    auto& rb = arrow.AddComponent<engine::Rigidbody2D>(BodyType2D::Dynamic);
    rb.SetVelocity({5, 0});
    arrow.AddComponent<engine::BoxCollider2D>(Vec2{1.0f, 0.15f});
    engine::GameObject& tip = scene.CreateObject("czubek", &arrow);
    tip.SetLocalPosition({0.6f, 0});
    tip.AddComponent<engine::CircleCollider2D>(0.1f);
    (void)t;
    return arrow;
}

TEST_F(ContactDispatch, TipShapeContactsReachOnlyTheTipsObject) {
    engine::GameObject& arrow = MakeArrow(*this, Scene(), {-2, 0});
    engine::GameObject& tip = *arrow.FindChild("czubek");
    engine::GameObject& wall = Box("wall", BodyType2D::Static, {0, 0}, {0.2f, 4});
    wall.SetTag("xd");
    auto& onArrow = Recorder(arrow);
    auto& onTip = Recorder(tip);
    auto& onWall = Recorder(wall);
    Scene().Load();

    // The tip leads: it reaches the wall first, alone.
    for (int i = 0; i < 60 && onTip.received.empty(); ++i) Frames(1);
    ASSERT_EQ(onTip.received.size(), 1u);
    EXPECT_EQ(onTip.received[0].other, "wall");
    EXPECT_EQ(onTip.received[0].otherTag, "xd");
    EXPECT_EQ(onTip.received[0].own, tip.GetComponent<engine::Collider>());
    EXPECT_TRUE(onArrow.received.empty());
    // The wall hears of the tip's shape, on its own object.
    ASSERT_EQ(onWall.received.size(), 1u);
    EXPECT_EQ(onWall.received[0].other, "czubek");
    EXPECT_EQ(onWall.received[0].otherCollider, tip.GetComponent<engine::Collider>());
}

TEST_F(ContactDispatch, BothSidesGetTheirEventWithOppositeNormals) {
    engine::GameObject& a = Box("a", BodyType2D::Dynamic, {-1, 0}, {0.5f, 0.5f});
    engine::GameObject& b = Box("b", BodyType2D::Dynamic, {1, 0}, {0.5f, 0.5f});
    auto& ra = Recorder(a);
    auto& rb = Recorder(b);
    Scene().Load();
    Rb(a).SetVelocity({3, 0});
    Rb(b).SetVelocity({-3, 0});
    for (int i = 0; i < 60 && ra.received.empty(); ++i) Frames(1);

    ASSERT_EQ(ra.received.size(), 1u);
    ASSERT_EQ(rb.received.size(), 1u);
    EXPECT_FALSE(ra.received[0].trigger);
    EXPECT_EQ(ra.received[0].other, "b");
    EXPECT_EQ(rb.received[0].other, "a");
    // Each normal points from the other shape towards the receiver.
    EXPECT_NEAR(ra.received[0].normal.x, -1.0f, 1e-4);
    EXPECT_NEAR(rb.received[0].normal.x, 1.0f, 1e-4);
    EXPECT_NEAR(ra.received[0].point.x, 0.0f, 0.1);
    EXPECT_EQ(ra.received[0].point, rb.received[0].point);
}

TEST_F(ContactDispatch, TriggerMadeAlreadyOverlappingFiresBegin) {
    engine::GameObject& cursor = Body("cursor", BodyType2D::Dynamic, {0, 0});
    auto& onCursor = Recorder(cursor);
    engine::GameObject& beam = Box("beam", BodyType2D::Kinematic, {0, 0}, {6, 0.3f});
    auto& onBeam = Recorder(beam);
    Scene().Load();
    Frames(2);
    ASSERT_TRUE(onBeam.received.empty());

    // A trigger shape appears on the cursor, on top of the beam.
    cursor.AddComponent<engine::CircleCollider2D>(0.2f, Vec2{}, true);
    Frames(1);
    ASSERT_EQ(onBeam.received.size(), 1u);
    EXPECT_TRUE(onBeam.received[0].trigger);
    EXPECT_EQ(onBeam.received[0].other, "cursor");
    EXPECT_EQ(onBeam.received[0].point, (Vec2{0, 0}));  // the trigger's centre
    ASSERT_EQ(onCursor.received.size(), 1u);
    EXPECT_TRUE(onCursor.received[0].trigger);

    // Disabled and enabled again while still overlapping: a new begin.
    auto* shape = cursor.GetComponent<engine::Collider>();
    shape->SetEnabled(false);
    Frames(1);
    shape->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(onBeam.received.size(), 2u);
    // A fresh copy of an overlapping trigger object fires too.
    Scene().Instantiate(cursor);
    Frames(1);
    EXPECT_EQ(onBeam.Count("cursor(Clone)"), 1);
}

TEST_F(ContactDispatch, KinematicAndStaticPairsReportNothing) {
    engine::GameObject& cursor =
        Box("cursor", BodyType2D::Kinematic, {0, 0}, {0.3f, 0.3f}, 0, true);
    Box("beam", BodyType2D::Kinematic, {0, 0}, {6, 0.3f});
    Box("strip", BodyType2D::Static, {0, 0}, {1, 1}, 0, true);
    auto& onCursor = Recorder(cursor);
    Scene().Load();
    Frames(2);
    EXPECT_TRUE(onCursor.received.empty());
    // Made dynamic, the cursor meets both.
    Rb(cursor).SetBodyType(BodyType2D::Dynamic);
    Frames(1);
    EXPECT_EQ(onCursor.received.size(), 2u);
}

// What a handler does to the scene when it hears of the other side.
enum class Reaction { DeactivateSelf, DeactivateOther, DestroySelf, DestroyOther };
struct ReactionCase {
    const char* name;
    Reaction reaction;
    int delivered;  // of the two sides
};

class ContactDispatchReaction : public PhysicsTest,
                                public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(ContactDispatchReaction, HandlersChangingTheSceneMidDispatchAreSafe) {
    const ReactionCase& c = GetParam();
    engine::GameObject& a = Box("a", BodyType2D::Dynamic, {-1, 0}, {0.5f, 0.5f});
    engine::GameObject& b = Box("b", BodyType2D::Dynamic, {1, 0}, {0.5f, 0.5f});
    auto react = [&](ContactRecorder& self, const engine::Contact& contact) {
        engine::GameObject& other = *contact.otherObject;
        switch (c.reaction) {
            case Reaction::DeactivateSelf:
                self.Object().SetActive(false);
                break;
            case Reaction::DeactivateOther:
                other.SetActive(false);
                break;
            case Reaction::DestroySelf:
                Scene().Destroy(self.Object());
                break;
            case Reaction::DestroyOther:
                Scene().Destroy(other);
                break;
        }
    };
    Recorder(a).onBegin = react;
    Recorder(b).onBegin = react;
    Scene().Load();
    Rb(a).SetVelocity({3, 0});
    Rb(b).SetVelocity({-3, 0});
    int total = 0;
    for (int i = 0; i < 60 && total == 0; ++i) {
        Frames(1);
        total = int(world.LastStep().eventsDelivered);
    }
    EXPECT_EQ(total, c.delivered);
    EXPECT_EQ(world.LastStep().eventsDropped, std::size_t(2 - c.delivered));
    Frames(5);  // the survivors go on simulating; the bodies of destroyed objects are gone
    const bool destroyed =
        c.reaction == Reaction::DestroySelf || c.reaction == Reaction::DestroyOther;
    EXPECT_EQ(world.BodyCount(), destroyed ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Reactions, ContactDispatchReaction,
                         ::testing::Values(
                             // Two arrows meeting each burst themselves: both hear of it.
                             ReactionCase{"DeactivateSelf", Reaction::DeactivateSelf, 2},
                             // The first handler takes the other out: its event is dropped.
                             ReactionCase{"DeactivateOther", Reaction::DeactivateOther, 1},
                             // The other side is gone: nothing to tell about.
                             ReactionCase{"DestroySelf", Reaction::DestroySelf, 1},
                             ReactionCase{"DestroyOther", Reaction::DestroyOther, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ContactDispatch, HandlersMayCopyObjectsAndStopTimeInsideTheDispatch) {
    engine::GameObject& burst = Scene().CreateTemplate("burst");
    burst.AddComponent<engine::Rigidbody2D>(BodyType2D::Dynamic);
    burst.AddComponent<engine::CircleCollider2D>(0.3f, Vec2{}, true);
    engine::GameObject& wall = Box("wall", BodyType2D::Static, {0, 0}, {0.2f, 4});
    std::vector<engine::GameObject*> arrows;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& arrow =
            Box("arrow" + std::to_string(i), BodyType2D::Dynamic, {-1, float(i) - 1}, {0.6f, 0.1f});
        Recorder(arrow).onBegin = [&](ContactRecorder& self, const engine::Contact&) {
            Scene().Instantiate(burst, nullptr, self.Object().Position());
            Scene().Destroy(self.Object());
            engine.Settings().timeScale = 0;
        };
        arrows.push_back(&arrow);
    }
    (void)wall;
    Scene().Load();
    for (auto* a : arrows) Rb(*a).SetVelocity({4, 0});
    for (int i = 0; i < 60 && engine.Settings().timeScale > 0; ++i) Frames(1);

    // All three struck in the same step: each copied a burst and went.
    EXPECT_EQ(Scene().FindAllWithTag("Untagged").size(), 1u + 3u);  // the wall and three bursts
    const std::size_t bodies = world.BodyCount();
    EXPECT_EQ(bodies, 1u + 3u);
    const std::uint64_t steps = world.StepCount();
    Frames(10);  // time stopped: no step
    EXPECT_EQ(world.StepCount(), steps);
}

TEST_F(ContactDispatch, AnExceptionInOneHandlerIsLoggedAndTheOthersStillHear) {
    engine::GameObject& a = Box("a", BodyType2D::Dynamic, {-1, 0}, {0.5f, 0.5f});
    engine::GameObject& b = Box("b", BodyType2D::Dynamic, {1, 0}, {0.5f, 0.5f});
    auto& thrower = Recorder(a);
    thrower.onBegin = [](ContactRecorder&, const engine::Contact&) {
        throw std::runtime_error("boom");
    };
    auto& second = a.AddComponent<ContactRecorder>();
    Recorder(b);
    engine::LogCapture log;
    Scene().Load();
    Rb(a).SetVelocity({3, 0});
    for (int i = 0; i < 60 && Recorder(b).received.empty(); ++i) Frames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "ContactRecorder.OnContactBegin: boom"), 1);
    EXPECT_EQ(second.received.size(), 1u);
    EXPECT_EQ(Recorder(b).received.size(), 1u);
}

}  // namespace
