// The touch model for following one finger: a claim follows the finger that
// took it, whatever other fingers do, and lets go when that finger lifts, is
// cancelled or vanishes. Each case is a run of frames; in every frame the
// claim (when free) goes to the newest finger that began, and the frame's
// result is the finger followed (by its position: finger f is at x = 100 f +
// 10, the mouse at x = -90), or none.
#include "engine/input/FingerClaim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace {

using engine::InputEvent;
using Type = InputEvent::Type;

constexpr int CLAIM_NONE = -99;
constexpr int CLAIM_MOUSE = engine::Input::MOUSE_FINGER_ID;

struct ClaimEvent {
    char what;  // d down, m move, u up, c cancel, M mouse down, U mouse up, R release all
    int finger = 0;
};

struct ClaimCase {
    const char* name;
    std::vector<std::vector<ClaimEvent>> frames;
    std::vector<int> followed;  // per frame
};

void PrintTo(const ClaimCase& c, std::ostream* os) {
    *os << c.name;
}

class FingerClaimRun : public ::testing::TestWithParam<ClaimCase> {};

float ClaimX(int finger) {
    return static_cast<float>(finger * 100 + 10);
}

TEST_P(FingerClaimRun, FollowsTheClaimingFingerOnly) {
    engine::Engine eng;
    engine::InputSystem input(eng);
    eng.GetScene().Load();
    engine::FingerClaim claim;
    std::vector<int> followed;
    int moves = 0;
    for (const auto& frame : GetParam().frames) {
        for (const ClaimEvent& e : frame) {
            const engine::Vec2 at{ClaimX(e.finger), static_cast<float>(++moves)};
            switch (e.what) {
                case 'd':
                    input.Push({Type::TouchDown, at, e.finger, {}});
                    break;
                case 'm':
                    input.Push({Type::TouchMove, at, e.finger, {}});
                    break;
                case 'u':
                    input.Push({Type::TouchUp, {}, e.finger, {}});
                    break;
                case 'c':
                    input.Push({Type::TouchCancel, {}, e.finger, {}});
                    break;
                case 'M':
                    input.Push({Type::MouseDown, {ClaimX(CLAIM_MOUSE), 0}, 0, {}});
                    break;
                case 'U':
                    input.Push({Type::MouseUp, {}, 0, {}});
                    break;
                case 'R':
                    input.ReleaseAll();
                    break;
                default:
                    FAIL() << "unknown step " << e.what;
            }
        }
        eng.RunFrame(1.0 / 60);
        const engine::Input& in = eng.Service<engine::Input>();
        if (!claim.Claimed())
            if (const engine::Touch* t = engine::FingerClaim::NewestBegan(in))
                claim.Claim(t->fingerId);
        engine::Vec2 at;
        followed.push_back(claim.Follow(in, at) ? (static_cast<int>(at.x) - 10) / 100 : CLAIM_NONE);
    }
    EXPECT_EQ(followed, GetParam().followed);
}

std::vector<std::vector<ClaimEvent>> ElevenClaimFingers() {
    std::vector<ClaimEvent> down;
    down.reserve(11);
    for (int f = 0; f < 11; ++f) down.push_back({'d', f});
    std::vector<ClaimEvent> liftOthers;
    liftOthers.reserve(10);
    for (int f = 0; f < 10; ++f) liftOthers.push_back({'u', f});
    return {down, liftOthers, {{'m', 10}}, {{'u', 10}}};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FingerClaimRun,
    ::testing::Values(
        ClaimCase{
            "OneFingerDownMoveLift", {{{'d', 0}}, {{'m', 0}}, {{'u', 0}}}, {0, 0, CLAIM_NONE}},
        ClaimCase{"ClaimingFingerLiftsFirstAndTheOtherTakesNothing",
                  {{{'d', 0}}, {{'d', 1}}, {{'u', 0}}, {{'m', 1}}},
                  {0, 0, CLAIM_NONE, CLAIM_NONE}},
        ClaimCase{"OtherFingerLiftsFirstAndTheClaimStays",
                  {{{'d', 0}}, {{'d', 1}}, {{'u', 1}}, {{'m', 0}}, {{'u', 0}}},
                  {0, 0, 0, 0, CLAIM_NONE}},
        ClaimCase{"BothLiftInOneFrame",
                  {{{'d', 0}}, {{'d', 1}}, {{'u', 1}, {'u', 0}}},
                  {0, 0, CLAIM_NONE}},
        ClaimCase{"SecondFingerMovingLeavesTheClaimAlone",
                  {{{'d', 1}}, {{'d', 0}, {'m', 0}}, {{'m', 0}}, {{'m', 1}}},
                  {1, 1, 1, 1}},
        ClaimCase{"ClaimedFingerCancelled",
                  {{{'d', 0}}, {{'d', 1}}, {{'c', 0}}, {{'m', 1}}},
                  {0, 0, CLAIM_NONE, CLAIM_NONE}},
        ClaimCase{
            "OtherFingerCancelled", {{{'d', 0}}, {{'d', 1}}, {{'c', 1}}, {{'m', 0}}}, {0, 0, 0, 0}},
        ClaimCase{
            "InputResetMidClaim", {{{'d', 0}}, {{'R'}}, {{'m', 0}}}, {0, CLAIM_NONE, CLAIM_NONE}},
        ClaimCase{"FingerDownAgainAfterItsLiftIsANewClaim",
                  {{{'d', 0}}, {{'u', 0}}, {{'d', 0}}},
                  {0, CLAIM_NONE, 0}},
        ClaimCase{"NewestOfFingersBeganTogetherClaims", {{{'d', 0}, {'d', 1}}, {{'u', 0}}}, {1, 1}},
        ClaimCase{"ElevenFingers", ElevenClaimFingers(), {10, 10, 10, CLAIM_NONE}},
        ClaimCase{"HeldMouseButton",
                  {{{'M'}}, {{'d', 0}}, {{'U'}}},
                  {CLAIM_MOUSE, CLAIM_MOUSE, CLAIM_NONE}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
