// Shapes: placement in their body (child objects, rotation, scale), changes at
// run time, and degenerate geometry.
#include "PhysicsTestScene.h"

#include "engine/core/Log.h"

namespace {

using namespace physics_test;
using engine::BodyType2D;
using engine::Vec2;

class ColliderTest : public PhysicsTest {
  protected:
    // A tiny dynamic trigger that reports whether anything is at `at`.
    ContactRecorder& Probe(Vec2 at) {
        engine::GameObject& probe = Body("probe", BodyType2D::Dynamic, at);
        // The tiny radius keeps the answer close to the exact point, and being a trigger the probe
        // does not push what it overlaps.
        probe.AddComponent<engine::CircleCollider2D>(0.01f, Vec2{}, true);
        return Recorder(probe);
    }
};

TEST_F(ColliderTest, ChildShapeIsPlacedWithItsTransformRelativeToTheBody) {
    // Body at (1, 1) turned 90° and scaled 2; the child one local unit along its x.
    engine::GameObject& body = Body("body", BodyType2D::Dynamic, {1, 1}, 90);
    body.SetLocalScale({2, 2, 1});
    // Auto mass makes the body's mass follow area times density, so these tests can read a shape's
    // effective size from Mass().
    Rb(body).SetUseAutoMass(true);
    engine::GameObject& child = Scene().CreateObject("child", &body);
    // The body's scale doubles the offset to 2 and its 90° turn points it up, so the child's
    // centre lands at (1, 1) + (0, 2) = (1, 3). The 0.5 box doubles to 1 x 1 as well.
    child.SetLocalPosition({1, 0});
    child.AddComponent<engine::BoxCollider2D>(Vec2{0.5f, 0.5f});
    ContactRecorder& inside = Probe({1, 3.45f});  // the shape covers (0.5..1.5, 2.5..3.5)
    ContactRecorder& outside = Probe({1, 3.6f});
    Scene().Load();
    EXPECT_FLOAT_EQ(Rb(body).Mass(), 1.0f);  // 1 x 1 units at density 1
    Frames(1);
    EXPECT_EQ(inside.Count("child"), 1);
    EXPECT_TRUE(outside.received.empty());
    // The child has no body of its own; its shape belongs to the one on its parent.
    EXPECT_EQ(child.GetComponent<engine::Collider>()->AttachedBody(), &Rb(body));
}

TEST_F(ColliderTest, TransformAndSettingChangesReshapeTheShape) {
    engine::GameObject& body = Body("body", BodyType2D::Dynamic, {0, 0});
    Rb(body).SetUseAutoMass(true);
    engine::GameObject& child = Scene().CreateObject("child", &body);
    auto& box = child.AddComponent<engine::BoxCollider2D>(Vec2{1, 1});
    Scene().Load();
    ASSERT_FLOAT_EQ(Rb(body).Mass(), 1.0f);

    box.SetSize({2, 1});  // at once
    EXPECT_FLOAT_EQ(Rb(body).Mass(), 2.0f);
    // Setters on the collider show in the mass straight away, but transform changes are only
    // picked up when a step runs, hence the frame before the next check.
    child.SetLocalScale({2, 2, 1});  // at the next step
    body.SetLocalScale({1, 0.5f, 1});
    Frames(1);
    // Both scales multiply the 2 x 1 box: the child's makes it 4 x 2, the body's halves the height
    // to 4 x 1, giving mass 4. Halving the density then gives 2.
    EXPECT_FLOAT_EQ(Rb(body).Mass(), 4.0f);
    box.SetDensity(0.5f);
    EXPECT_FLOAT_EQ(Rb(body).Mass(), 2.0f);
}

TEST_F(ColliderTest, TriggerAndSolidSwitchAtRunTime) {
    engine::GameObject& arrow = Box("arrow", BodyType2D::Dynamic, {-2, 0}, {0.6f, 0.1f});
    engine::GameObject& wall = Box("wall", BodyType2D::Static, {0, 0}, {0.2f, 4});
    auto& onArrow = Recorder(arrow);
    arrow.GetComponent<engine::Collider>()->SetTrigger(true);
    Scene().Load();
    Rb(arrow).SetVelocity({6, 0});
    Frames(40);
    // As a trigger it passed through, reporting an overlap.
    ASSERT_EQ(onArrow.received.size(), 1u);
    EXPECT_TRUE(onArrow.received[0].trigger);
    // Past x = 1 the arrow is wholly clear of the wall, which spans -0.1 to 0.1, so it can come
    // back from the right as a solid.
    EXPECT_GT(arrow.Position().x, 1.0f);

    // Solid, it stops at the wall with a contact.
    arrow.GetComponent<engine::Collider>()->SetTrigger(false);
    Rb(arrow).SetVelocity({-6, 0});
    Frames(40);
    ASSERT_EQ(onArrow.received.size(), 2u);
    EXPECT_FALSE(onArrow.received[1].trigger);
    // Still on the right of the wall's centre, so the solid arrow did not pass through on the way
    // back.
    EXPECT_GT(arrow.Position().x, 0.0f);
    (void)wall;
}

TEST_F(ColliderTest, DisabledShapeTakesNoPart) {
    engine::GameObject& arrow = Box("arrow", BodyType2D::Dynamic, {-2, 0}, {0.6f, 0.1f});
    engine::GameObject& wall = Box("wall", BodyType2D::Static, {0, 0}, {0.2f, 4});
    auto& shape = *wall.GetComponent<engine::Collider>();
    shape.SetEnabled(false);
    auto& onArrow = Recorder(arrow);
    Scene().Load();
    Rb(arrow).SetVelocity({6, 0});
    Frames(40);
    // The arrow has flown through the place of the disabled wall without an event; the return
    // flight below meets the enabled one.
    EXPECT_TRUE(onArrow.received.empty());
    EXPECT_FALSE(shape.IsSimulated());
    shape.SetEnabled(true);
    Rb(arrow).SetVelocity({-6, 0});
    Frames(40);
    EXPECT_EQ(onArrow.Count("wall"), 1);
}

TEST_F(ColliderTest, DegenerateShapesAreLeftOutWithAnErrorUntilFixed) {
    engine::GameObject& body = Body("body", BodyType2D::Dynamic, {0, 0});
    Rb(body).SetUseAutoMass(true);
    auto& polygon = body.AddComponent<engine::PolygonCollider2D>(
        std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}});  // collinear
    engine::LogCapture log;
    Scene().Load();
    EXPECT_FALSE(polygon.IsSimulated());
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "PolygonCollider2D on 'body': the shape is degenerate"),
        1);
    Frames(3);  // not repeated every step
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    // An L shape: its convex hull is used.
    polygon.SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // New points take effect at once, without a step in between.
    EXPECT_TRUE(polygon.IsSimulated());
    // The hull skips the inner corner (1, 1) and cuts straight from (2, 1) to (1, 2): the 2 x 2
    // square less a triangle of 0.5 is 3.5, where the L itself would be 3.
    EXPECT_FLOAT_EQ(Rb(body).Mass(), 3.5f);
    // Ten corners on a circle: more than the physics library takes.
    std::vector<Vec2> ring;
    ring.reserve(10);
    for (int i = 0; i < 10; ++i) ring.push_back(Vec2{1, 0}.Rotated(36.0f * float(i)));
    polygon.SetPoints(ring);
    // A shape that was taking part drops out when its new points are refused, and this adds a
    // second error to the one from loading.
    EXPECT_FALSE(polygon.IsSimulated());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(ColliderTest, ShapeOfAnObjectGrowingFromZeroScaleJoinsWhenItHasSize) {
    engine::GameObject& label = Box("label", BodyType2D::Dynamic, {0, 0}, {1, 1});
    // Zero scale leaves the box without area. Unlike bad polygon points this counts as a normal
    // state, so the shape waits silently and the log must stay free of errors.
    label.SetLocalScale({0, 0, 1});
    Rb(label).SetUseAutoMass(true);
    engine::LogCapture log;
    Scene().Load();
    auto& shape = *label.GetComponent<engine::Collider>();
    EXPECT_FALSE(shape.IsSimulated());
    label.SetLocalScale({0.5f, 0.5f, 1});
    Frames(1);
    EXPECT_TRUE(shape.IsSimulated());
    // The 1 x 1 box at scale 0.5 covers 0.5 x 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Rb(label).Mass(), 0.25f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ColliderTest, ShapeMovedUnderAnotherBodyFollowsIt) {
    engine::GameObject& a = Body("a", BodyType2D::Dynamic, {0, 0});
    engine::GameObject& b = Body("b", BodyType2D::Dynamic, {5, 0});
    Rb(b).SetUseAutoMass(true);
    engine::GameObject& piece = Scene().CreateObject("piece", &a);
    auto& shape = piece.AddComponent<engine::CircleCollider2D>(0.5f);
    Scene().Load();
    ASSERT_EQ(shape.AttachedBody(), &Rb(a));
    // Only the parent changes; the collider has to find its new body by itself during the next
    // step.
    piece.SetParent(&b);
    Frames(1);
    EXPECT_EQ(shape.AttachedBody(), &Rb(b));
    EXPECT_EQ(Rb(a).Inertia(), 0.0f);  // no shape left
    // A circle of radius 0.5 has area π x 0.25, about 0.785, now counted on the new body.
    EXPECT_NEAR(Rb(b).Mass(), 0.785f, 1e-3);
}

TEST(PhysicsWorldLifetime, WorldMadeLateAdoptsAndWorldGoneEarlyLeavesComponentsSafe) {
    // Builds its own engine without the fixture, so that the world can start after the scene has
    // loaded and end before the engine does.
    engine::Engine engine;
    engine::GameObject& crate = engine.GetScene().CreateObject("crate");
    auto& rb = crate.AddComponent<engine::Rigidbody2D>();
    auto& shape = crate.AddComponent<engine::BoxCollider2D>();
    engine.GetScene().Load();
    // Set while no world exists: the component holds the velocity itself and hands it over when a
    // world adopts it, as checked below.
    rb.SetVelocity({1, 0});
    EXPECT_FALSE(rb.IsSimulated());
    {
        engine::PhysicsWorld world(engine);
        engine.AddModule(world);
        EXPECT_EQ(world.Gravity(), (engine::Vec2{0, -9.81f}));
        EXPECT_TRUE(rb.IsSimulated());
        EXPECT_TRUE(shape.IsSimulated());
        EXPECT_EQ(rb.Velocity(), (engine::Vec2{1, 0}));
        engine.RunFrame(0.02);
        // One frame of the default downward gravity is enough to bring the crate below its start
        // at y = 0.
        EXPECT_LT(crate.Position().y, 0.0f);
    }
    EXPECT_FALSE(rb.IsSimulated());
    engine.RunFrame(0.02);  // the module removed itself
    // Switching the object off and on and then destroying it runs the components' own bookkeeping
    // with the world already gone, so none of it may reach for that world.
    crate.SetActive(false);
    crate.SetActive(true);
    engine.GetScene().Destroy(crate);
    engine.RunFrame(0.02);
}

}  // namespace
