// The analytics of a hit carry the round as it stands when the event is
// logged: the combo bonus and the fast-spin bonus are logged after the hit's
// score but before its coins are counted, so "coinsLocal" is the coins of the
// earlier hits and "pointsLocal" already includes this one.
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameSceneFixture.h"

namespace {

using namespace gameplay_test;
using engine::InputEvent;
using Gameplay::Gm;

class HitAnalytics : public GameSceneTest {
  protected:
    void StartRound() {
        Start();
        Grab(0);
        Frames(2);
        ASSERT_TRUE(Gm::InGame());
        StopSpawner();
        EmptyPool();
    }
    /// Lets go of the beam and strikes it broadside with one arrow (a still beam: a plain hit).
    void PlainHit(int arrowIndex) {
        const float beam = BeamAngle();
        const engine::Vec2 along = engine::Vec2{1, 0}.Rotated(beam);
        const engine::Vec2 up = engine::Vec2{0, 1}.Rotated(beam);
        PlaceArrow(arrowIndex, along * 0.5f - up * 0.4f, beam - 90, up * 3.0f);
        Frames(12);
    }
    /// The parameters of every logged `event`, in order.
    std::vector<nlohmann::json> Params(const std::string& event) {
        std::ifstream in(folder / "analytics.jsonl");
        std::vector<nlohmann::json> found;
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
            if (entry.is_object() && entry.value("event", "") == event)
                found.push_back(entry.value("parameters", nlohmann::json::object()));
        }
        return found;
    }
};

TEST_F(HitAnalytics, TheSixthHitsBonusCarriesTheCoinsOfTheFiveBefore) {
    StartRound();
    Push(InputEvent::Type::TouchUp, AroundCentre(0));
    Frames(2);
    for (int i = 0; i < 6; ++i) PlainHit(i);
    ASSERT_EQ(Gm::hits(), 6);
    ASSERT_EQ(Gm::coins(), 9) << "five plain hits and a sixth with its bonus";
    const std::vector<nlohmann::json> bonus = Params("ev_5hitBonus");
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0].value("coinsLocal", ""), "5");
    EXPECT_EQ(bonus[0].value("pointsLocal", ""), "6") << "the score is counted before the event";
}

TEST_F(HitAnalytics, TheFastSpinBonusCarriesTheCoinsBeforeTheHit) {
    StartRound();
    const float start = BeamAngle();
    PlaceArrow(0, engine::Vec2{1.0f, 0}.Rotated(start + 45), start + 45, {0, 0});
    UntilPhysicsStep();
    Push(InputEvent::Type::TouchMove, AroundCentre(90));
    UntilPhysicsStep();
    ASSERT_EQ(Gm::coins(), 10) << "a quarter turn in one step is a fast spin";
    const std::vector<nlohmann::json> spin = Params("ev_angle360Bonus");
    ASSERT_EQ(spin.size(), 1u);
    EXPECT_EQ(spin[0].value("coinsLocal", ""), "0");
    EXPECT_EQ(spin[0].value("pointsLocal", ""), "1");
}

}  // namespace
