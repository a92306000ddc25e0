// A kinematic beam turned by MoveRotation sweeps through what lies between its
// old and new angle, in one physics step, even for turns of up to a full circle.
#include <cmath>

#include "PhysicsTestScene.h"

namespace {

using namespace physics_test;
using engine::BodyType2D;
using engine::Vec2;

struct SweepCase {
    const char* name;
    float turn;        // degrees in one step
    float arrowAngle;  // where the arrow lies, degrees around the pivot
    bool struck;
    int subSteps;
};

class BeamSweep : public PhysicsTest {
  protected:
    // A 6 x 0.3 beam pivoting at the origin, like the game's.
    engine::GameObject& MakeBeam() {
        engine::GameObject& beam = Body("beam", BodyType2D::Kinematic, {0, 0});
        engine::GameObject& face = Scene().CreateObject("face", &beam);
        face.SetTag("xd");
        face.AddComponent<engine::BoxCollider2D>(Vec2{6.0f, 0.3f});
        return beam;
    }
    // An arrow lying across the beam's path at `angle` degrees around the pivot (clear of the
    // beam at rest when at least 25 degrees away from it), `distance` units out.
    engine::GameObject& MakeArrow(std::string name, float angle, float distance = 2.0f) {
        const Vec2 at = Vec2{distance, 0.0f}.Rotated(angle);
        engine::GameObject& arrow =
            Box(std::move(name), BodyType2D::Dynamic, at, {0.15f, 1.2f}, angle);
        Recorder(arrow);
        return arrow;
    }
};

class BeamSweepTurn : public BeamSweep, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(BeamSweepTurn, TurnInOneStepStrikesWhatLiesInItsPath) {
    const SweepCase& c = GetParam();
    engine::GameObject& beam = MakeBeam();
    engine::GameObject& arrow = MakeArrow("arrow", c.arrowAngle);
    Scene().Load();
    Frames(1);  // settle: the arrow lies still, touching nothing
    ASSERT_TRUE(Recorder(arrow).received.empty());

    Rb(beam).MoveRotation(c.turn);
    Frames(1);

    EXPECT_EQ(world.LastStep().subSteps, c.subSteps);
    EXPECT_EQ(Recorder(arrow).Count("face"), c.struck ? 1 : 0);
    // Exactly on target, with no spin left behind.
    EXPECT_FLOAT_EQ(Rb(beam).Rotation(), c.turn);
    EXPECT_FLOAT_EQ(beam.Rotation(), c.turn);
    EXPECT_EQ(Rb(beam).AngularVelocity(), 0.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(Rb(beam).Rotation(), c.turn);
}

INSTANTIATE_TEST_SUITE_P(Turns, BeamSweepTurn,
                         ::testing::Values(SweepCase{"Small", 60, 30, true, 1},
                                           SweepCase{"SmallShortOfTheArrow", 45, 90, false, 1},
                                           SweepCase{"QuarterTurnExactly", 90, 80, true, 1},
                                           SweepCase{"Turn170PastArrowAt90", 170, 90, true, 2},
                                           SweepCase{"Turn170PastArrowAt150", 170, 150, true, 2},
                                           SweepCase{"Turn170Clockwise", -170, -90, true, 2},
                                           SweepCase{"HalfTurn", 180, 135, true, 2},
                                           SweepCase{"NearlyFullCircle", 350, 300, true, 4},
                                           SweepCase{"NearlyFullCircleArrowBehindStart", 350, 330,
                                                     true, 4}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BeamSweep, TurnStrikesEveryArrowInTheSweptArea) {
    engine::GameObject& beam = MakeBeam();
    std::vector<engine::GameObject*> arrows;
    for (float angle : {30.0f, 70.0f, 110.0f, 150.0f})
        arrows.push_back(&MakeArrow("arrow" + std::to_string(int(angle)), angle));
    engine::GameObject& outside = MakeArrow("outside", 90.0f, 3.8f);  // beyond the beam's reach
    Scene().Load();
    Frames(1);
    for (auto* a : arrows) ASSERT_TRUE(Recorder(*a).received.empty()) << a->Name();

    Rb(beam).MoveRotation(170);
    Frames(1);

    for (auto* a : arrows) EXPECT_EQ(Recorder(*a).Count("face"), 1) << a->Name();
    EXPECT_EQ(Recorder(outside).Count("face"), 0);
}

TEST_F(BeamSweep, RotationKeepsCountingPastAFullTurn) {
    engine::GameObject& beam = MakeBeam();
    Scene().Load();
    float target = 0;
    for (int i = 0; i < 5; ++i) {
        target += 170;
        Rb(beam).MoveRotation(target);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(Rb(beam).Rotation(), 850.0f);
    EXPECT_FLOAT_EQ(beam.Rotation(), 850.0f);
    // The reset's recipe: reduce to the remainder of 360, then ease back.
    Rb(beam).SetRotation(std::fmod(Rb(beam).Rotation(), 360.0f));
    EXPECT_FLOAT_EQ(Rb(beam).Rotation(), 130.0f);
    EXPECT_FLOAT_EQ(beam.Rotation(), 130.0f);
}

TEST_F(BeamSweep, SubSteppingLeavesFreeBodiesWhereOneStepWouldHavePutThem) {
    engine::GameObject& beam = MakeBeam();
    engine::GameObject& drifter = Box("drifter", BodyType2D::Dynamic, {8, 8}, {0.2f, 0.2f});
    Scene().Load();
    Rb(drifter).SetVelocity({3, -1});
    Frames(1);
    const Vec2 before = Rb(drifter).Position();

    Rb(beam).MoveRotation(350);  // four sub-steps
    Frames(1);
    ASSERT_EQ(world.LastStep().subSteps, 4);
    const Vec2 after = Rb(drifter).Position();

    EXPECT_NEAR(after.x - before.x, 3 * kStep, 1e-5);
    EXPECT_NEAR(after.y - before.y, -1 * kStep, 1e-5);
    EXPECT_EQ(Rb(drifter).Velocity(), (Vec2{3, -1}));
}

TEST_F(BeamSweep, MoveRotationOnAnInactiveBeamTurnsItAtOnce) {
    engine::GameObject& beam = MakeBeam();
    engine::GameObject& arrow = MakeArrow("arrow", 90);
    Scene().Load();
    beam.SetActive(false);
    Rb(beam).MoveRotation(170);
    Frames(1);
    EXPECT_FLOAT_EQ(Rb(beam).Rotation(), 170.0f);
    EXPECT_FLOAT_EQ(beam.Rotation(), 170.0f);
    EXPECT_TRUE(Recorder(arrow).received.empty());
}

}  // namespace
