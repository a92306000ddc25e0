// Which finger the beam follows, on the game's own scene: the finger whose
// touch reached it, whatever other fingers rest, move, lift or are cancelled;
// when that finger lifts (or is cancelled) the beam is let go at once. Each
// case is a run of steps on a round in progress (arrows cleared); after each
// step the physics runs twice and the grab and the beam's turn since the
// grab are checked. Positions are angles around the beam's centre; "rest" is
// a thumb far from the beam, near the screen's lower left corner.
#include "GameSceneFixture.h"
#include "gameplay/BelkaMovement.h"

namespace {

using namespace gameplay_test;
using engine::InputEvent;

constexpr float BEAM_REST = 1000;        // not an angle: the resting thumb's place
constexpr float TURN_UNCHECKED = -1000;  // the turn is not checked

struct BeamStep {
    char what;  // d down, m move, u up, c cancelled
    int finger;
    float degrees = 0;
    bool grabbed;
    float turned = TURN_UNCHECKED;  // degrees the beam turned since the first step
};

struct BeamCase {
    const char* name;
    std::vector<BeamStep> steps;
};

void PrintTo(const BeamCase& c, std::ostream* os) {
    *os << c.name;
}

class BeamFingers : public GameSceneTest, public ::testing::WithParamInterface<BeamCase> {
  protected:
    void PushFinger(InputEvent::Type type, int finger, engine::Vec2 at) {
        InputEvent ev;
        ev.type = type;
        ev.position = at;
        ev.finger = finger;
        engine.Service<app::AppModules>().input->Push(ev);
    }
};

TEST_P(BeamFingers, TheBeamFollowsTheFingerThatGrabbedIt) {
    Start();
    Grab(0);  // grabbing the beam on the menu starts a round
    Push(InputEvent::Type::TouchUp);
    Frames(3);
    ASSERT_EQ(Main().state, ZUM::Managers::GameState::Gameplay);
    ASSERT_FALSE(Gameplay::BelkaMovement::rotationEnabled());
    StopSpawner();
    EmptyPool();

    const float start = BeamAngle();
    int n = 0;
    for (const BeamStep& s : GetParam().steps) {
        ++n;
        const engine::Vec2 at =
            s.degrees == BEAM_REST ? engine::Vec2{20, 20} : AroundCentre(s.degrees);
        const InputEvent::Type type = s.what == 'd'   ? InputEvent::Type::TouchDown
                                      : s.what == 'm' ? InputEvent::Type::TouchMove
                                      : s.what == 'u' ? InputEvent::Type::TouchUp
                                                      : InputEvent::Type::TouchCancel;
        PushFinger(type, s.finger, at);
        Frames(1);
        UntilPhysicsStep();
        UntilPhysicsStep();
        EXPECT_EQ(Gameplay::BelkaMovement::rotationEnabled(), s.grabbed) << "after step " << n;
        if (s.turned != TURN_UNCHECKED) {
            float turned = BeamAngle() - start;
            while (turned > 180) turned -= 360;
            while (turned <= -180) turned += 360;
            EXPECT_NEAR(turned, s.turned, 1.0f) << "after step " << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BeamFingers,
                         ::testing::Values(BeamCase{"AThumbRestsAndAnotherFingerGrabs",
                                                    {{'d', 5, BEAM_REST, false, 0},
                                                     {'d', 1, 0, true, 0},
                                                     {'m', 1, 40, true, 40},
                                                     {'m', 5, BEAM_REST, true, 40},
                                                     {'u', 1, 40, false, 40},
                                                     {'m', 5, BEAM_REST, false, 40},
                                                     {'u', 5, BEAM_REST, false, 40}}},
                                           BeamCase{"ASecondFingerDuringTheGrabLeavesItAlone",
                                                    {{'d', 0, 0, true, 0},
                                                     {'d', 1, 90, true, 0},
                                                     {'m', 1, 150, true, 0},
                                                     {'m', 0, -30, true, -30},
                                                     {'u', 1, 150, true, -30},
                                                     {'m', 0, 10, true, 10},
                                                     {'u', 0, 10, false, 10}}},
                                           BeamCase{
                                               "TheGrabbingFingerLiftsWhileTheOtherStaysOnTheBeam",
                                               {{'d', 0, 0, true, 0},
                                                {'d', 1, 180, true, 0},
                                                {'u', 0, 0, false, 0},
                                                {'m', 1, 120, false, 0},
                                                {'u', 1, 120, false, 0}}},
                                           BeamCase{"TheGrabbingFingerIsCancelled",
                                                    {{'d', 0, 0, true, 0},
                                                     {'m', 0, 25, true, 25},
                                                     {'c', 0, 25, false, 25},
                                                     {'d', 2, 25, true, 25},
                                                     {'m', 2, 45, true, 45},
                                                     {'u', 2, 45, false, 45}}}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
