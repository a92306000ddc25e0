// The round's rules as tables: what a hit pays and scores, the arrows' numbers
// per mode and score, the red tip, and the beam's angle change.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "gameplay/ArrowRules.h"
#include "gameplay/BelkaMovement.h"
#include "gameplay/Gm.h"
#include "gameplay/HitScoring.h"
#include "gameplay/Round.h"
#include "services/EventManager.h"

namespace {

using namespace Gameplay;

// --- a hit's coins and score ---------------------------------------------------------------

struct RoundHitCase {
    const char* name;
    float tryb;
    int hitsBefore;   // hits of the round so far
    // Paired with hitsBefore in the bonus rows: 5 goes with 5 and with 11, so the hit under test
    // is the sixth or twelfth and also lights the sixth segment.
    int comboBefore;  // lit combo segments
    bool fastSpin;
    int scoreGain;
    // Leaves out the combo bonus: a fast spin on the sixth hit shows 10 while 13 coins are gained.
    int labelCoins;   // what the floating label shows
    int coinsGained;  // into the round and the wallet
    int comboAfter;
    bool bonus;
};

class HitRule : public ::testing::TestWithParam<RoundHitCase> {
  protected:
    engine::Engine engine;  // a fresh set of round values
};

// Follows one hit through its three steps, whose order matters: ApplyHit works out a report
// without touching the round, CountHit brings in the score, hits and combo, and PayHit adds the
// coins last. The checks between the steps pin which one changes what.
TEST_P(HitRule, PaysAndScores) {
    const RoundHitCase& c = GetParam();
    RoundValues before;
    before.tryb = c.tryb;
    before.hits = c.hitsBefore;
    before.coinsIndex = c.comboBefore;
    // Score and coins start above zero so that a gain that replaced the old total, instead of
    // adding to it, would fail.
    before.score = 7;
    before.coins = 100;
    Round::Stage(before);
    const HitScoring::HitReport r = HitScoring::ApplyHit(Round::Values(), c.fastSpin);
    EXPECT_EQ(Gm::Score(), 7) << "the rule only reads the values it is given";
    Round::CountHit(r);
    EXPECT_EQ(Gm::coins(), 100) << "the coins join the round at the hit's last step";
    Round::PayHit(r);
    EXPECT_EQ(Gm::Score(), 7 + c.scoreGain);
    EXPECT_EQ(r.labelCoins, c.labelCoins);
    EXPECT_EQ(r.coinsGained, c.coinsGained);
    EXPECT_EQ(Gm::coins(), 100 + c.coinsGained);
    EXPECT_EQ(Gm::coinsIncrease(), c.coinsGained);
    EXPECT_EQ(Gm::coinsIndex(), c.comboAfter);
    EXPECT_EQ(r.comboBonus, c.bonus);
    // With five segments lit before, the report says 6 although coinsIndex is already back at 0.
    EXPECT_EQ(r.comboLit, c.comboBefore + 1) << "the bar lights before a bonus empties it";
    EXPECT_EQ(Gm::hits(), c.hitsBefore + 1);
}

// The expected coins are 1 for a plain hit or 10 for a fast spin, plus 3 when the combo fills,
// hence 1 + 3 = 4 and 10 + 3 = 13. The score ignores both: it is 2 in mode 3.5 and 1 in the other
// modes listed.
INSTANTIATE_TEST_SUITE_P(
    Table, HitRule,
    ::testing::Values(RoundHitCase{"Plain", 1, 0, 0, false, 1, 1, 1, 1, false},
                      RoundHitCase{"SixthHit", 1, 5, 5, false, 1, 1, 4, 0, true},
                      RoundHitCase{"TwelfthHit", 2, 11, 5, false, 1, 1, 4, 0, true},
                      RoundHitCase{"FastSpin", 4, 2, 2, true, 1, 10, 10, 3, false},
                      RoundHitCase{"FastSpinOnSixthHit", 5, 5, 5, true, 1, 10, 13, 0, true},
                      RoundHitCase{"Mode3_5ScoresTwo", 3.5f, 0, 0, false, 2, 1, 1, 1, false},
                      RoundHitCase{"Mode3_5SixthFastSpin", 3.5f, 5, 5, true, 2, 10, 13, 0, true},
                      RoundHitCase{"Mode3ScoresOne", 3, 0, 0, false, 1, 1, 1, 1, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Gm, ScoreUpdateCarriesTheNewValueWhileScoreStillReadsTheOld) {
    engine::Engine engine;
    // The bus works without its manager for GUI events; a listener sees both values.
    std::string payload;
    // No score is negative here, so -1 left at the end would mean the listener never ran.
    int seen = -1;
    // The callback writes to payload and seen by reference, so both are declared before the
    // connection and outlive it.
    auto connection = ZUM::Managers::EventManager::Listen(
        "ScoreUpdate", ZUM::Managers::EventManager::GuiCallback([&](const std::string& text) {
            payload = text;
            seen = Gm::Score();
        }));
    Round::CountHit(HitScoring::ApplyHit(Round::Values(), false));
    // Two hits tell old from new: the first event carries 1 while the score reads 0, the second
    // carries 2 while it reads 1, and only the second pair is kept.
    Round::CountHit(HitScoring::ApplyHit(Round::Values(), false));
    EXPECT_EQ(payload, "2");
    EXPECT_EQ(seen, 1);
}

// --- arrows per mode and score ---------------------------------------------------------------

struct ArrowCase {
    float tryb;
    int score;
    // Not clamped at zero: mode 1 follows 2 - score / 40, so a score of 100 expects -0.5.
    float interval;  // seconds, with przerwa 2
    float speed;     // with basicVelocity 1.2
    float grey;
    // In modes 1 and 2 the tip fades with the score, from 1 through 0.5 at 10 to 0, and never goes
    // below; the other modes keep it at 1.
    float redTipAlpha;
};

class ArrowNumbers : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowNumbers, FollowTheModeAndTheScore) {
    const ArrowCase& c = GetParam();
    EXPECT_NEAR(ArrowRules::SpawnInterval(c.tryb, c.score, 2), c.interval, 1e-4);
    EXPECT_NEAR(ArrowRules::LaunchSpeed(c.tryb, c.score, 1.2f), c.speed, 1e-4);
    EXPECT_NEAR(ArrowRules::GreyLevel(c.tryb, c.score), c.grey, 1e-4);
    EXPECT_NEAR(ArrowRules::RedTipAlpha(c.tryb, c.score), c.redTipAlpha, 1e-4);
}

// Speeds rise by 0.01 a point from a start that depends on the mode: mode 2 gives 1.25 + 0.38 =
// 1.63 at 38. Grey moves in mode 3 alone, as 1 - score / 20, so 10 gives 0.5 and 19 gives 0.05;
// mode 3.5 holds it at 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ArrowNumbers,
    ::testing::Values(ArrowCase{1, 0, 2, 1.2f, 1, 1}, ArrowCase{1, 10, 1.75f, 1.3f, 1, 0.5f},
                      ArrowCase{1, 40, 1, 1.6f, 1, 0}, ArrowCase{1, 80, 0, 2.0f, 1, 0},
                      ArrowCase{1, 100, -0.5f, 2.2f, 1, 0}, ArrowCase{2, 0, 2, 1.25f, 1, 1},
                      ArrowCase{2, 38, 1, 1.63f, 1, 0}, ArrowCase{3, 0, 2, 1.3f, 1, 1},
                      ArrowCase{3, 10, 2 - 10.0f / 36, 1.4f, 0.5f, 1},
                      ArrowCase{3, 19, 2 - 19.0f / 36, 1.49f, 0.05f, 1},
                      ArrowCase{3.5f, 20, 4 - 20.0f / 36, 1.0f, 0, 1},
                      ArrowCase{3.5f, 60, 4 - 60.0f / 36, 1.4f, 0, 1},
                      ArrowCase{4, 0, 2, 1.35f, 1, 1}, ArrowCase{4, 34, 1, 1.69f, 1, 1},
                      ArrowCase{5, 0, 2, 1.4f, 1, 1}, ArrowCase{5, 32, 1, 1.72f, 1, 1}));

// The lower end stays at 5 while the other follows 20 - score / 5: 50 gives 10, 75 gives 5 and 100
// gives 0. Past 75 `to` is less than `from`, so a user of the range can't assume they are in
// ascending order.
TEST(ArrowRules, DeflectionNarrowsWithTheScoreAndTurnsRoundAbove75) {
    struct Case {
        int score;
        float from, to;
    } cases[] = {{0, 5, 20}, {50, 5, 10}, {75, 5, 5}, {100, 5, 0}};
    for (const Case& c : cases) {
        const ArrowRules::DeflectionRange r = ArrowRules::Deflection(c.score);
        EXPECT_FLOAT_EQ(r.from, c.from) << c.score;
        EXPECT_FLOAT_EQ(r.to, c.to) << c.score;
    }
}

TEST(ArrowRules, OnlyMode4SpinsEveryArrow) {
    for (float tryb : {1.0f, 2.0f, 3.0f, 3.5f, 5.0f})
        EXPECT_FALSE(ArrowRules::SpinsEveryArrow(tryb));
    EXPECT_TRUE(ArrowRules::SpinsEveryArrow(4));
}

// --- the beam's angle change ------------------------------------------------------------------

TEST(BelkaMovement, AngleChangeIsWrappedIntoMinusPiToPi) {
    constexpr float pi = std::numbers::pi_v<float>;
    const float oneDegree = pi / 180;
    struct Case {
        const char* name;
        float previous, next;  // atan2 results
        // The short way round: from 179 to -179 degrees the raw difference is -358, which wraps to
        // +2. A raw difference of exactly -pi becomes +pi, so the lower bound itself is never
        // returned.
        float change;
    } cases[] = {
        {"crossing left of the centre upwards", pi - oneDegree, -pi + oneDegree, 2 * oneDegree},
        {"crossing left of the centre downwards", -pi + oneDegree, pi - oneDegree, -2 * oneDegree},
        {"a quarter turn", 0, pi / 2, pi / 2},
        {"a quarter turn back", pi / 2, 0, -pi / 2},
        {"half a turn counts as forwards", 0, pi, pi},
        {"half a turn the other way too", pi / 2, -pi / 2, pi},
        {"no change", 1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(BelkaMovement::WrapAngleChange(c.next - c.previous), c.change, 1e-5) << c.name;
}

}  // namespace
