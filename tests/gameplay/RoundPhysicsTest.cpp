// Physics through the engine, frame-stepped, on the game's own scene: the
// beam turned by the finger strikes what it sweeps through, a tip on the face
// loses once, arrows meeting burst each other, the walls take arrows back.
#include "GameSceneFixture.h"

namespace {

using namespace gameplay_test;
using engine::InputEvent;
using Gameplay::Gm;

class RoundPhysics : public GameSceneTest {
  protected:
    /// On the main menu, grabs the beam, which starts a round; empties the field.
    void StartRound() {
        Start();
        Grab(0);
        Frames(2);
        ASSERT_EQ(Main().state, ZUM::Managers::GameState::Gameplay);
        ASSERT_TRUE(Gm::InGame());
        EmptyPool();
    }
};

TEST_F(RoundPhysics, QuarterTurnInOneStepStrikesTheArrowInBetween) {
    StartRound();
    const float start = BeamAngle();
    // An arrow lying still at 45 degrees around the centre, across the beam's path.
    engine::GameObject& arrow = PlaceArrow(0, engine::Vec2{1.0f, 0}.Rotated(start + 45), start + 45,
                                           {0, 0});
    UntilPhysicsStep();
    ASSERT_TRUE(arrow.ActiveSelf());
    ASSERT_EQ(Gm::hits(), 0);
    Push(InputEvent::Type::TouchMove, AroundCentre(90));
    UntilPhysicsStep();
    EXPECT_NEAR(BeamAngle() - start, 90.0f, 0.5f);
    EXPECT_FALSE(arrow.ActiveSelf()) << "the struck arrow bursts";
    EXPECT_EQ(Gm::hits(), 1);
    EXPECT_EQ(Gm::Score(), 1);
    EXPECT_EQ(Gm::coins(), 10) << "a quarter turn in one step is a fast spin";
}

}  // namespace
