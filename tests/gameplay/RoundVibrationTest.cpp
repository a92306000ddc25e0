// The round's vibrations through the engine's haptics seam (a recording
// vibrator in place of the device's): with the Vibration setting on, the
// sixth hit's combo bonus gives one light pulse and the loss one strong one;
// with it off, the same round vibrates nothing.
#include <chrono>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/platform/Haptics.h"
#include "gameplay/RoundHaptics.h"
#include "services/settings/SettingsManager.h"

namespace {

using namespace gameplay_test;
using engine::InputEvent;
using Gameplay::Gm;

struct VibrationPulse {
    float strength;
    std::chrono::milliseconds length;
    bool operator==(const VibrationPulse&) const = default;
};

void PrintTo(const VibrationPulse& p, std::ostream* os) {
    *os << p.length.count() << " ms at " << p.strength;
}

class RoundVibration : public GameSceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RoundVibration, BonusAndLossVibrateOnlyWithTheSettingOn) {
    std::vector<VibrationPulse> pulses;
    engine.Service<engine::Haptics>().SetRumbler(
        [&](float strength, std::chrono::milliseconds length) {
            pulses.push_back({strength, length});
            return true;
        });
    Start();
    ZUM::Managers::SettingsManager::Instance()->SetVibrations(GetParam());
    Grab(0);
    Frames(2);
    ASSERT_TRUE(Gm::InGame());
    StopSpawner();
    EmptyPool();
    Push(InputEvent::Type::TouchUp, AroundCentre(0));
    Frames(2);
    // Six arrows strike the still beam broadside: the sixth brings the combo bonus.
    for (int i = 0; i < 6; ++i) {
        const float beam = BeamAngle();
        const engine::Vec2 along = engine::Vec2{1, 0}.Rotated(beam);
        const engine::Vec2 up = engine::Vec2{0, 1}.Rotated(beam);
        PlaceArrow(i, along * 0.5f - up * 0.4f, beam - 90, up * 3.0f);
        Frames(12);
    }
    ASSERT_EQ(Gm::hits(), 6);
    // Then a tip flies into the face.
    const float beam = BeamAngle();
    const engine::Vec2 up = engine::Vec2{0, 1}.Rotated(beam);
    PlaceArrow(6, up * -1.2f, beam, up * 3.0f);
    Frames(60);
    ASSERT_EQ(Main().state, ZUM::Managers::GameState::YouLose);

    using namespace Gameplay::RoundHaptics;
    const std::vector<VibrationPulse> expected =
        GetParam() ? std::vector<VibrationPulse>{{BONUS_STRENGTH, BONUS_LENGTH},
                                                 {LOSS_STRENGTH, LOSS_LENGTH}}
                   : std::vector<VibrationPulse>{};
    EXPECT_EQ(pulses, expected);
}

INSTANTIATE_TEST_SUITE_P(Setting, RoundVibration, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "On" : "Off"; });

}  // namespace
