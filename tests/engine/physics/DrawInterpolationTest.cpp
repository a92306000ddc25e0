// Bodies are drawn between their last two physics steps: under a display whose
// rate is not the physics rate (60 Hz frames, 50 Hz steps) a body moving at a
// constant speed moves the same amount every displayed frame, while physics and
// game code keep seeing the simulated pose.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"

namespace {

using namespace physics_test;
using engine::BodyType2D;
using engine::Vec2;

constexpr float kPhysicsStep = 0.02f;
constexpr float kDisplayFrame = 1.0f / 60.0f;

/// Records, in the render phase, the pose every watched object is drawn in.
class DrawnPoses : public engine::EngineModule {
  public:
    explicit DrawnPoses(const engine::GameObject& watched) : watched_(watched) {}
    void Render(engine::Engine&) override {
        rotations.push_back(watched_.Rotation());
        positions.push_back(watched_.Position().xy());
    }
    std::vector<float> rotations;
    std::vector<Vec2> positions;

  private:
    const engine::GameObject& watched_;
};

/// Turns its kinematic body by a fixed angle every physics step, as the beam follows a finger.
class StepTurner : public engine::Component {
    VANTLE_COMPONENT(StepTurner)
  public:
    float degreesPerStep = 0;
    void OnPhysicsStep() override {
        auto* rb = Object().GetComponent<engine::Rigidbody2D>();
        rb->MoveRotation(rb->Rotation() + degreesPerStep);
    }
};

enum class Drive { AngularVelocity, MoveRotationEachStep, LinearVelocity };

struct SteadyCase {
    const char* name;
    Drive drive;
    bool child;  // the body's object hangs under a moving parent object
};

/// Sets its body's rotation straight after every frame's physics, as a reset does.
class Teleporter : public engine::Component {
    VANTLE_COMPONENT(Teleporter)
  public:
    void OnFrame() override { Object().GetComponent<engine::Rigidbody2D>()->SetRotation(30); }
};

class DrawInterpolation : public PhysicsTest {
  protected:
    DrawInterpolation() { engine.Settings().fixedDeltaTime = kPhysicsStep; }

    // 286.2 degrees a second: 5.724 degrees a physics step, 4.77 a displayed frame.
    static constexpr float kDegreesPerSecond = 286.2f;
    static constexpr float kUnitsPerSecond = 3.0f;

    engine::GameObject& MakeMover(Drive drive, engine::GameObject* parent) {
        const BodyType2D type =
            drive == Drive::LinearVelocity ? BodyType2D::Dynamic : BodyType2D::Kinematic;
        engine::GameObject& o = Body("mover", type, {0, 0}, 0, parent);
        auto& rb = Rb(o);
        if (drive == Drive::AngularVelocity) rb.SetAngularVelocity(kDegreesPerSecond);
        if (drive == Drive::LinearVelocity) rb.SetVelocity({kUnitsPerSecond, 0});
        if (drive == Drive::MoveRotationEachStep)
            o.AddComponent<StepTurner>().degreesPerStep = kDegreesPerSecond * kPhysicsStep;
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kDisplayFrame);
    }
};

class SteadyMotion : public DrawInterpolation, public ::testing::WithParamInterface<SteadyCase> {};

TEST_P(SteadyMotion, EveryDisplayedFrameMovesByTheSameAmount) {
    const SteadyCase& c = GetParam();
    engine::GameObject* parent = c.child ? &Scene().CreateObject("holder") : nullptr;
    if (parent) parent->SetPosition({1.0f, -2.0f});
    engine::GameObject& mover = MakeMover(c.drive, parent);
    DrawnPoses drawn(mover);
    engine.AddModule(drawn);
    Scene().Load();
    Frames(4);  // the body's first steps
    drawn.rotations.clear();
    drawn.positions.clear();
    std::vector<float> simulatedRotations;
    std::vector<Vec2> simulatedPositions;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        simulatedRotations.push_back(mover.Rotation());
        simulatedPositions.push_back(mover.Position().xy());
    }

    const auto movesOf = [&c](const std::vector<float>& rotations,
                              const std::vector<Vec2>& positions) {
        std::vector<float> moves;
        for (std::size_t i = 1; i < rotations.size(); ++i)
            moves.push_back(c.drive == Drive::LinearVelocity
                                ? (positions[i] - positions[i - 1]).Length()
                                : rotations[i] - rotations[i - 1]);
        return moves;
    };
    const std::vector<float> moves = movesOf(drawn.rotations, drawn.positions);
    const std::vector<float> stepped = movesOf(simulatedRotations, simulatedPositions);
    const float expected =
        (c.drive == Drive::LinearVelocity ? kUnitsPerSecond : kDegreesPerSecond) * kDisplayFrame;
    const auto [least, most] = std::minmax_element(moves.begin(), moves.end());
    const auto [stepLeast, stepMost] = std::minmax_element(stepped.begin(), stepped.end());
    // The simulation itself moves in steps: one frame in six stands still, the others move
    // a whole step (1.2 frames' worth). What is drawn moves the same every frame.
    EXPECT_FLOAT_EQ(*stepLeast, 0.0f) << c.name;
    EXPECT_NEAR(*stepMost, expected * kPhysicsStep / kDisplayFrame, expected * 0.01f) << c.name;
    EXPECT_NEAR(*least, expected, expected * 0.01f) << c.name;
    EXPECT_NEAR(*most, expected, expected * 0.01f) << c.name;
    std::printf("%s: per frame, at the physics steps %.3f to %.3f, drawn %.3f to %.3f\n", c.name,
                *stepLeast, *stepMost, *least, *most);
    // Drawn one step late at most, never ahead of the simulation.
    auto& rb = Rb(mover);
    if (c.drive == Drive::LinearVelocity) {
        const float lag = rb.Position().x - drawn.positions.back().x;
        EXPECT_GE(lag, -1e-4f);
        EXPECT_LE(lag, kUnitsPerSecond * kPhysicsStep + 1e-4f);
    } else {
        const float lag = rb.Rotation() - drawn.rotations.back();
        EXPECT_GE(lag, -1e-3f);
        EXPECT_LE(lag, kDegreesPerSecond * kPhysicsStep + 1e-3f);
    }
    engine.RemoveModule(drawn);
}

std::string SteadyCaseName(const ::testing::TestParamInfo<SteadyCase>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, SteadyMotion,
    ::testing::Values(SteadyCase{"angular velocity", Drive::AngularVelocity, false},
                      SteadyCase{"MoveRotation each step", Drive::MoveRotationEachStep, false},
                      SteadyCase{"MoveRotation each step, under a parent",
                                 Drive::MoveRotationEachStep, true},
                      SteadyCase{"linear velocity", Drive::LinearVelocity, false}),
    SteadyCaseName);

// The drawn pose never leaks: after every frame the objects hold the simulated pose
// again, so the next step finds nothing moved by game code (no teleport), and game
// code reads the body's own pose; a body bouncing off a wall keeps its contacts.
TEST_F(DrawInterpolation, PhysicsAndGameCodeSeeTheSimulatedPoseOnly) {
    engine::GameObject& mover = Body("mover", BodyType2D::Dynamic, {0, 0});
    Rb(mover).SetAngularVelocity(kDegreesPerSecond);
    Rb(mover).SetVelocity({kUnitsPerSecond, 1.0f});
    mover.AddComponent<engine::BoxCollider2D>(Vec2{1.0f, 0.2f});
    auto& bounces = Recorder(mover);
    engine::GameObject& child = Scene().CreateObject("marker", &mover);
    child.SetLocalPosition({0.5f, 0, 0});
    Box("wall", BodyType2D::Static, {2.0f, 0.0f}, {0.2f, 8.0f});
    DrawnPoses drawn(mover);
    engine.AddModule(drawn);
    Scene().Load();

    int drawnApart = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        ASSERT_EQ(world.LastStep().teleports, 0u) << "frame " << frame;
        ASSERT_EQ(mover.Rotation(), Rb(mover).Rotation()) << "frame " << frame;
        ASSERT_EQ(mover.Position().xy(), Rb(mover).Position()) << "frame " << frame;
        ASSERT_EQ(child.LocalPosition().x, 0.5f) << "frame " << frame;
        drawnApart += drawn.rotations.back() != mover.Rotation() ? 1 : 0;
    }
    EXPECT_GT(bounces.Count("wall"), 0);
    EXPECT_GT(drawnApart, 60);  // it was drawn between steps, not at them
    engine.RemoveModule(drawn);
}

// Game code that puts a body somewhere after its step (a reset, a teleport) has it drawn
// there at once, and so does stopped time (a pause shows the pose the game holds).
TEST_F(DrawInterpolation, MovedByGameCodeOrStoppedTimeDrawsWhereItIs) {
    engine::GameObject& mover = MakeMover(Drive::AngularVelocity, nullptr);
    DrawnPoses drawn(mover);
    engine.AddModule(drawn);
    Scene().Load();
    Frames(10);
    ASSERT_NE(drawn.rotations.back(), mover.Rotation());

    auto& teleporter = mover.AddComponent<Teleporter>();
    Frames(1);
    EXPECT_EQ(drawn.rotations.back(), 30.0f);
    teleporter.SetEnabled(false);

    Frames(10);
    engine.Settings().timeScale = 0;
    Frames(2);
    EXPECT_EQ(drawn.rotations.back(), mover.Rotation());
    engine.RemoveModule(drawn);
}

}  // namespace
