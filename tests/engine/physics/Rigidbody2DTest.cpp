// Rigidbody2D: pose syncing both ways, activation, values written early,
// forces, mass, kinds and destruction.
#include <cmath>

#include "PhysicsTestScene.h"

#include "engine/core/Log.h"

namespace {

using namespace physics_test;
using engine::BodyType2D;
using engine::ForceMode2D;
using engine::Vec2;

class Rigidbody2DTest : public PhysicsTest {};

TEST_F(Rigidbody2DTest, SimulatedPoseIsWrittenBackAndTransformWritesTeleport) {
    engine::GameObject& ball = Box("ball", BodyType2D::Dynamic, {0, 0}, {0.5f, 0.5f});
    Scene().Load();
    Rb(ball).SetAngularDamping(0);  // the default 0.05 slows spins down
    Rb(ball).SetVelocity({6, 0});
    Rb(ball).SetAngularVelocity(90);
    // 60 frames of 1/60 s make one second, so 6 units/s ends at x = 6 and 90 degrees/s ends at 90
    // degrees.
    Frames(60);
    EXPECT_NEAR(ball.Position().x, 6.0f, 1e-3);
    EXPECT_NEAR(ball.Rotation(), 90.0f, 0.5);
    // Compared exactly, because the transform should hold the body's own pose and not a second
    // calculation of it.
    EXPECT_EQ(ball.Position().xy(), Rb(ball).Position());

    // Game code writes the transform: the body jumps there and keeps its velocity.
    ball.SetPosition({-3, 2, 0.5f});
    EXPECT_NEAR(Rb(ball).Position().x, 6.0f, 1e-3);  // until the next step the body reads its own
    Frames(1);
    // The teleport is taken over before the step moves the body: -3 + 6/60 = -2.9. The other order
    // would leave it at -3.
    EXPECT_NEAR(Rb(ball).Position().x, -3.0f + 6.0f * kStep, 1e-4);
    EXPECT_NEAR(Rb(ball).Position().y, 2.0f, 1e-4);
    EXPECT_EQ(ball.Position().z, 0.5f);  // depth is the object's own
    EXPECT_EQ(Rb(ball).Velocity(), (Vec2{6, 0}));
}

TEST_F(Rigidbody2DTest, TeleportedSleepingBodyIsWokenAndReportsContact) {
    engine::GameObject& crate = Box("crate", BodyType2D::Dynamic, {0, 5}, {0.5f, 0.5f});
    engine::GameObject& wall = Box("wall", BodyType2D::Static, {0, 0}, {2, 0.5f});
    auto& onCrate = Recorder(crate);
    Scene().Load();
    Frames(60);  // at rest long enough to fall asleep
    // Guards the test's premise: a crate that was still awake would make the waking check below
    // meaningless.
    ASSERT_FALSE(Rb(crate).IsAwake());

    // Both boxes are 0.5 high, so they touch when their centres are less than 0.5 apart; at 0.2
    // they overlap by 0.3.
    crate.SetPosition({0, 0.2f});  // onto the wall
    Frames(1);
    EXPECT_TRUE(Rb(crate).IsAwake());
    EXPECT_EQ(onCrate.Count("wall"), 1);
    (void)wall;
}

TEST_F(Rigidbody2DTest, StaticShapeTeleportedOntoASleepingBodyWakesIt) {
    engine::GameObject& crate = Box("crate", BodyType2D::Dynamic, {0, 5}, {0.5f, 0.5f});
    engine::GameObject& sensor = Scene().CreateObject("sensor");  // a shape with no body
    sensor.SetPosition({5, 0});
    sensor.AddComponent<engine::BoxCollider2D>(Vec2{1, 1}, Vec2{}, true);
    auto& onSensor = Recorder(sensor);
    Scene().Load();
    Frames(60);
    ASSERT_FALSE(Rb(crate).IsAwake());
    // Only the sensor is moved. The crate is asleep and nothing writes to it, so the contact has
    // to come from the shape's own teleport.
    sensor.SetPosition({0, 5});
    Frames(1);
    EXPECT_EQ(onSensor.Count("crate"), 1);
}

TEST_F(Rigidbody2DTest, InactiveObjectTakesNoPartAndComesBackWhereItsTransformIs) {
    engine::GameObject& arrow = Box("arrow", BodyType2D::Dynamic, {-3, 0}, {0.6f, 0.1f});
    engine::GameObject& wall = Box("wall", BodyType2D::Static, {0, 0}, {0.2f, 4});
    auto& onArrow = Recorder(arrow);
    Scene().Load();
    // Deactivated after loading, so a body that already exists has to leave the simulation, not
    // one that was never made.
    arrow.SetActive(false);
    // The pool zeroes and aims its arrows while they wait.
    Rb(arrow).SetVelocity({6, 0});
    EXPECT_FALSE(Rb(arrow).IsSimulated());
    // At the 6 units/s just written, a simulated arrow would cover 6 units in these 60 frames and
    // pass the wall at x = 0.
    Frames(60);
    EXPECT_EQ(arrow.Position().x, -3.0f);
    EXPECT_TRUE(onArrow.received.empty());

    // Through the wall's place while inactive: nothing.
    arrow.SetPosition({0, 0});
    Frames(5);
    EXPECT_TRUE(onArrow.received.empty());

    arrow.SetPosition({-1, 0});
    arrow.SetActive(true);
    // Read before any frame runs: activation itself places the body at the transform, and the
    // velocity written while inactive is still there.
    EXPECT_EQ(Rb(arrow).Position(), (Vec2{-1, 0}));
    EXPECT_EQ(Rb(arrow).Velocity(), (Vec2{6, 0}));
    // The arrow's tip starts at -0.7 and the wall's face is at -0.1, so 0.6 units at 0.1 per step
    // take about six frames. The limit of 30 ends the loop if no contact ever comes.
    for (int i = 0; i < 30 && onArrow.received.empty(); ++i) Frames(1);
    EXPECT_EQ(onArrow.Count("wall"), 1);
    (void)wall;
}

TEST_F(Rigidbody2DTest, DisabledBodyComponentTakesItsShapesOutOfTheSimulation) {
    engine::GameObject& arrow = Box("arrow", BodyType2D::Dynamic, {-1, 0}, {0.6f, 0.1f});
    Box("wall", BodyType2D::Static, {0, 0}, {0.2f, 4});
    auto& onArrow = Recorder(arrow);
    Scene().Load();
    Rb(arrow).SetEnabled(false);
    Rb(arrow).SetVelocity({6, 0});
    // 20 frames at 6 units/s would be 2 units, well past the 0.6 gap to the wall, so staying at -1
    // shows that the body is out of the simulation.
    Frames(20);
    EXPECT_EQ(arrow.Position().x, -1.0f);
    EXPECT_TRUE(onArrow.received.empty());
    Rb(arrow).SetEnabled(true);
    // The same 20 frames now bring the contact, driven by the velocity that was written while the
    // component was disabled.
    Frames(20);
    EXPECT_EQ(onArrow.Count("wall"), 1);
}

TEST_F(Rigidbody2DTest, MovePositionSweepsAndEndsOnTarget) {
    engine::GameObject& paddle = Box("paddle", BodyType2D::Kinematic, {-3, 0}, {0.2f, 1});
    engine::GameObject& ball = Box("ball", BodyType2D::Dynamic, {0, 0}, {0.3f, 0.3f});
    auto& onBall = Recorder(ball);
    Scene().Load();
    Rb(paddle).MovePosition({3, 0});  // 6 units in one step: three sub-steps
    Frames(1);
    EXPECT_EQ(world.LastStep().subSteps, 3);
    // The ball lies halfway along the path and the paddle overlaps it at neither end, so only a
    // sweep through the sub-steps can find this contact.
    EXPECT_EQ(onBall.Count("paddle"), 1);
    EXPECT_EQ(Rb(paddle).Position(), (Vec2{3, 0}));
    EXPECT_EQ(paddle.Position().xy(), (Vec2{3, 0}));
    // The move is used up by its step and leaves no velocity behind, so the paddle does not drift
    // on from its target.
    EXPECT_EQ(Rb(paddle).Velocity(), (Vec2{0, 0}));
}

TEST_F(Rigidbody2DTest, ValuesWrittenBeforeTheBodyExistsAreApplied) {
    // Written while the scene is still being built: kept, then applied.
    engine::GameObject& early = Box("early", BodyType2D::Dynamic, {0, 0}, {1, 1});
    // Damping would take a little off the spin during the first step and blur the expected 6
    // rad/s.
    Rb(early).SetAngularDamping(0);
    Rb(early).SetVelocity({1, 2});
    Rb(early).AddForce({0, 60});                   // 1 kg: +1 unit/s over the first step
    Rb(early).AddTorque(1, ForceMode2D::Impulse);  // inertia 1/6: +6 rad/s, once shapes count
    // Before the body exists the velocity reads back as written; the waiting force and torque are
    // not mixed into it.
    EXPECT_EQ(Rb(early).Velocity(), (Vec2{1, 2}));
    Scene().Load();
    Frames(1);
    // The written 2 units/s plus 60 / 1 kg * 1/60 s = 1 from the force makes 3.
    EXPECT_NEAR(Rb(early).Velocity().y, 3.0f, 1e-4);
    EXPECT_NEAR(Rb(early).AngularVelocity() * engine::kDegToRad, 6.0f, 1e-3);

    // A copy of a template takes its settings and velocities, and a body of its own.
    engine::GameObject& t = Scene().CreateTemplate("arrow");
    auto& rb = t.AddComponent<engine::Rigidbody2D>(BodyType2D::Dynamic);
    t.AddComponent<engine::BoxCollider2D>(Vec2{1, 1});
    rb.SetVelocity({1, 2});
    rb.SetAngularVelocity(45);
    rb.SetGravityScale(0.5f);
    // The position passed here decides where the copy's body starts, while velocities, body type
    // and gravity scale come from the template.
    engine::GameObject& copy = Scene().Instantiate(t, nullptr, engine::Vec3{4, 4, 0});
    EXPECT_TRUE(Rb(copy).IsSimulated());
    // Checked without running a frame, so the values must have reached the copy's new body during
    // Instantiate.
    EXPECT_EQ(Rb(copy).Velocity(), (Vec2{1, 2}));
    EXPECT_FLOAT_EQ(Rb(copy).AngularVelocity(), 45.0f);
    EXPECT_EQ(Rb(copy).GravityScale(), 0.5f);
    EXPECT_EQ(Rb(copy).Position(), (Vec2{4, 4}));
    EXPECT_FALSE(rb.IsSimulated());  // the template itself never takes part
}

// One way of pushing the box. `linear` chooses between AddForce and AddTorque, and `name` becomes
// the suffix of the generated test name.
struct ForceCase {
    const char* name;
    bool linear;
    ForceMode2D mode;
    float amount;
    float expectedAfterStep;  // velocity (units/s) or angular velocity (rad/s)
};

class Rigidbody2DForce : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(Rigidbody2DForce, ChangesVelocityByItsKind) {
    const ForceCase& c = GetParam();
    // A 2 x 1 box of the default 1 kg: inertia (4 + 1) / 12 about its centre.
    engine::GameObject& box = Box("box", BodyType2D::Dynamic, {0, 0}, {2, 1});
    // With damping on, the spin would shrink between the two frames and the second check could not
    // expect an unchanged speed.
    Rb(box).SetAngularDamping(0);
    Scene().Load();
    ASSERT_FLOAT_EQ(Rb(box).Mass(), 1.0f);
    ASSERT_NEAR(Rb(box).Inertia(), 5.0f / 12.0f, 1e-5);
    if (c.linear)
        Rb(box).AddForce({c.amount, 0}, c.mode);
    else
        Rb(box).AddTorque(c.amount, c.mode);
    Frames(1);
    // Reads the quantity the case is about, converting spin from degrees to radians per second to
    // match `expectedAfterStep`.
    auto speed = [&] {
        return c.linear ? Rb(box).Velocity().x : Rb(box).AngularVelocity() * engine::kDegToRad;
    };
    EXPECT_NEAR(speed(), c.expectedAfterStep, 1e-3);
    Frames(1);  // a force lasts one step; an impulse is a one-off
    EXPECT_NEAR(speed(), c.expectedAfterStep, 1e-3);
}

// With 1 kg and inertia 5/12, force 120 gives 120/60 = 2 units/s and impulse 3 gives 3 units/s;
// torque 1 gives 1/60 * 12/5 = 0.04 rad/s and angular impulse 1 gives 2.4 rad/s. Only the Force
// mode is scaled by the step length.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Rigidbody2DForce,
    ::testing::Values(ForceCase{"Force", true, ForceMode2D::Force, 120, 120 * kStep},
                      ForceCase{"Impulse", true, ForceMode2D::Impulse, 3, 3},
                      ForceCase{"Torque", false, ForceMode2D::Force, 1, kStep * 12 / 5},
                      ForceCase{"AngularImpulse", false, ForceMode2D::Impulse, 1, 12.0f / 5}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(Rigidbody2DTest, ForceAddedForASubSteppedStepActsOverTheWholeStep) {
    engine::GameObject& beam = Box("beam", BodyType2D::Kinematic, {0, 0}, {6, 0.3f});
    // Placed out of reach of the beam, which extends 3 units from its centre, so that only the
    // added force changes the box's velocity.
    engine::GameObject& box = Box("box", BodyType2D::Dynamic, {10, 10}, {1, 1});
    Scene().Load();
    // A large turn in a single step is what makes the world split that step; the assertion on
    // `subSteps` below confirms it.
    Rb(beam).MoveRotation(300);
    Rb(box).AddForce({60, 0});
    Frames(1);
    ASSERT_GT(world.LastStep().subSteps, 1);
    // 60 / 1 kg * 1/60 s = 1 unit/s. A force dropped after the first sub-step would give less, and
    // one applied in full for each sub-step would give more.
    EXPECT_NEAR(Rb(box).Velocity().x, 1.0f, 1e-4);
}

TEST_F(Rigidbody2DTest, InertiaReadWhileSolidRestoresSpinToATriggerOnlyBody) {
    engine::GameObject& arrow = Box("arrow", BodyType2D::Dynamic, {0, 0}, {0.15f, 1.2f});
    auto& shape = *arrow.GetComponent<engine::Collider>();
    Scene().Load();
    shape.SetTrigger(true);
    EXPECT_EQ(Rb(arrow).Inertia(), 0.0f);  // triggers add no mass
    EXPECT_EQ(Rb(arrow).Mass(), 1.0f);
    // With zero inertia the torque has nothing to act on, so the spin stays exactly 0 instead of
    // becoming infinite.
    Rb(arrow).AddTorque(1);
    Frames(1);
    EXPECT_EQ(Rb(arrow).AngularVelocity(), 0.0f);

    // The menu's recipe: solid for a moment, read, trigger again, put the inertia back.
    shape.SetTrigger(false);
    // Read right after the switch, with no frame between: making the shape solid updates the mass
    // data at once.
    const float inertia = Rb(arrow).Inertia();
    EXPECT_GT(inertia, 0.0f);
    shape.SetTrigger(true);
    // Set after the shape is a trigger again, because a trigger-only body has no inertia of its
    // own to start from.
    Rb(arrow).SetInertia(inertia);
    EXPECT_FLOAT_EQ(Rb(arrow).Inertia(), inertia);
    Rb(arrow).AddTorque(1);
    Frames(1);
    // Torque 1 over one step gives (1/60) / inertia rad/s. For this 0.15 x 1.2 box of 1 kg that is
    // 0.0167 / 0.1219, about 0.137.
    EXPECT_NEAR(Rb(arrow).AngularVelocity() * engine::kDegToRad, kStep / inertia, 1e-2);

    // Other kinds take no mass data.
    Rb(arrow).SetBodyType(BodyType2D::Kinematic);
    Rb(arrow).SetInertia(5);
    EXPECT_EQ(Rb(arrow).Inertia(), 0.0f);
}

TEST_F(Rigidbody2DTest, MassIsSetOrComesFromTheShapes) {
    engine::GameObject& box = Box("box", BodyType2D::Dynamic, {0, 0}, {2, 1});
    Scene().Load();
    EXPECT_FLOAT_EQ(Rb(box).Mass(), 1.0f);
    Rb(box).SetMass(4);
    EXPECT_FLOAT_EQ(Rb(box).Mass(), 4.0f);
    // Inertia follows the mass that was set: four times the 5/12 of the 1 kg box, about 1.67.
    EXPECT_NEAR(Rb(box).Inertia(), 4 * 5.0f / 12.0f, 1e-5);
    Rb(box).SetUseAutoMass(true);
    box.GetComponent<engine::Collider>()->SetDensity(3);
    // Area 2 * 1 times density 3 gives 6; turning automatic mass on discards the 4 set above.
    EXPECT_FLOAT_EQ(Rb(box).Mass(), 6.0f);
    Rb(box).SetFixedRotation(true);
    // Fixed rotation takes away the inertia only, so the box still resists forces with its full
    // mass.
    EXPECT_EQ(Rb(box).Inertia(), 0.0f);
    EXPECT_FLOAT_EQ(Rb(box).Mass(), 6.0f);
}

TEST_F(Rigidbody2DTest, BodyKindSwitchesAtRunTime) {
    engine::GameObject& crate = Box("crate", BodyType2D::Static, {0, 0}, {1, 1});
    // The fixture starts without gravity, and falling is how this test tells a dynamic body from a
    // static one.
    world.SetGravity({0, -10});
    Scene().Load();
    Frames(10);
    EXPECT_EQ(crate.Position().y, 0.0f);
    Rb(crate).SetBodyType(BodyType2D::Dynamic);
    Frames(10);
    // Ten steps at 10 units/s² drop the crate about 0.14 units, so the bound of 0.1 leaves room
    // for how the solver integrates.
    EXPECT_LT(crate.Position().y, -0.1f);
    Rb(crate).SetBodyType(BodyType2D::Static);
    const float y = crate.Position().y;
    // The falling speed is cleared by the switch itself, before another step runs.
    EXPECT_EQ(Rb(crate).Velocity(), (Vec2{0, 0}));
    Frames(10);
    EXPECT_EQ(crate.Position().y, y);
}

TEST_F(Rigidbody2DTest, TimeScaleZeroRunsNoStepAndKeepsWhatWasWrittenForLater) {
    engine::GameObject& ball = Box("ball", BodyType2D::Dynamic, {0, 0}, {0.5f, 0.5f});
    Scene().Load();
    Rb(ball).SetVelocity({6, 0});
    Frames(1);
    const std::uint64_t steps = world.StepCount();
    engine.Settings().timeScale = 0;
    // Written while paused: the transform must keep this value through 30 frames without the
    // body's old pose being written over it.
    ball.SetPosition({-5, 0});
    Frames(30);
    EXPECT_EQ(world.StepCount(), steps);
    EXPECT_EQ(ball.Position().x, -5.0f);
    EXPECT_EQ(Rb(ball).Velocity(), (Vec2{6, 0}));
    engine.Settings().timeScale = 1;
    Frames(1);
    // The first step after the pause applies the waiting teleport and then the kept velocity: -5 +
    // 6/60 = -4.9.
    EXPECT_NEAR(ball.Position().x, -5.0f + 6.0f * kStep, 1e-4);
}

TEST_F(Rigidbody2DTest, DestroyedObjectsTakeTheirBodiesAlong) {
    engine::GameObject& a = Box("a", BodyType2D::Dynamic, {0, 0}, {1, 1});
    engine::GameObject& b = Box("b", BodyType2D::Dynamic, {3, 0}, {1, 1});
    Scene().Load();
    ASSERT_EQ(world.BodyCount(), 2u);
    Scene().Destroy(a);
    // No frame runs in between, so body and shape are removed by Destroy itself and not at some
    // later cleanup.
    EXPECT_EQ(world.BodyCount(), 1u);
    EXPECT_EQ(world.ShapeCount(), 1u);
    // Only the body component goes: its shape stays, on a static body of its own.
    Scene().Destroy(*b.GetComponent<engine::Rigidbody2D>());
    EXPECT_EQ(world.BodyCount(), 1u);
    EXPECT_EQ(world.ShapeCount(), 1u);
    EXPECT_TRUE(b.GetComponent<engine::Collider>()->IsSimulated());
    // Null although the shape is simulated, because the static body that now carries it belongs to
    // no Rigidbody2D.
    EXPECT_EQ(b.GetComponent<engine::Collider>()->AttachedBody(), nullptr);
    // Stepping afterwards exercises the world once the bodies and the component are gone.
    Frames(2);
}

TEST_F(Rigidbody2DTest, MoveRotationOnAStaticBodyIsRefusedWithAWarning) {
    engine::GameObject& wall = Box("wall", BodyType2D::Static, {0, 0}, {1, 1});
    Scene().Load();
    engine::LogCapture log;
    Rb(wall).MoveRotation(30);
    // A second refused call, so that the count of 1 below shows the warning is not repeated for
    // each call.
    Rb(wall).MoveRotation(60);
    Frames(1);
    EXPECT_EQ(Rb(wall).Rotation(), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "Rigidbody2D on 'wall': MoveRotation ignored on a static body"),
              1);
}

}  // namespace
