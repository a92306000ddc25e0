// Physics through the engine, frame-stepped, on the game's own scene: the
// beam turned by the finger strikes what it sweeps through, a tip on the face
// loses once, arrows meeting burst each other, the walls take arrows back.
#include "GameSceneFixture.h"
#include "RoundStaging.h"
#include "app/GuiHarness.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/ChangingMode.h"
#include "gameplay/Highscores.h"
#include "gameplay/TrybControl.h"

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
        StopSpawner();
        EmptyPool();
    }
};

TEST_F(RoundPhysics, QuarterTurnInOneStepStrikesTheArrowInBetween) {
    StartRound();
    const float start = BeamAngle();
    // An arrow lying still at 45 degrees around the centre, across the beam's path.
    engine::GameObject& arrow =
        PlaceArrow(0, engine::Vec2{1.0f, 0}.Rotated(start + 45), start + 45, {0, 0});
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

TEST_F(RoundPhysics, ATipFlyingIntoTheFaceLosesTheRoundOnce) {
    StartRound();
    Push(InputEvent::Type::TouchUp, AroundCentre(0));
    Frames(2);
    const float beam = BeamAngle();
    // An arrow below the beam's middle, pointing up at it, flying in.
    const engine::Vec2 up = engine::Vec2{0, 1}.Rotated(beam);
    engine::GameObject& arrow = PlaceArrow(0, up * -1.2f, beam, up * 3.0f);
    engine::LogCapture log;
    Frames(60);
    EXPECT_EQ(Main().state, ZUM::Managers::GameState::YouLose);
    EXPECT_EQ(Gm::hits(), 0);
    EXPECT_TRUE(arrow.GetComponentInChildren<Gameplay::TopOfArrowTouchesBelka>()->isDead);
    int deaths = 0;
    for (const auto& e : log.Entries())
        deaths += e.message.find("log: ev_death") != std::string::npos;
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(engine.Settings().timeScale, 0);
}

TEST_F(RoundPhysics, APauseTappedInTheFrameOfATipContactHoldsTheLossUntilResume) {
    StartRound();
    Push(InputEvent::Type::TouchUp, AroundCentre(0));
    Frames(60);  // the round's screen enters
    ASSERT_EQ(Screen(), "Gameplay");
    const auto pause = app::LocateGuiElement(engine, "Pause");
    ASSERT_TRUE(pause);
    Push(InputEvent::Type::TouchDown, *pause);
    Frames(1);
    const float beam = BeamAngle();
    const engine::Vec2 up = engine::Vec2{0, 1}.Rotated(beam);
    constexpr float SPEED = 3.0f;
    engine::GameObject& arrow = PlaceArrow(0, up * -1.2f, beam, up * SPEED);
    auto* watcher = arrow.GetComponentInChildren<Gameplay::TopOfArrowTouchesBelka>();
    const auto* tipBox = watcher->Object().GetComponent<engine::BoxCollider2D>();
    const auto* faceBox = Beam().FindChild("Face")->GetComponent<engine::BoxCollider2D>();
    // Release the pause button in the frame whose physics step brings the tip onto the
    // face: the step reports the contact, then the UI events pause the round.
    const float step = engine.Settings().fixedDeltaTime;
    for (int frame = 0; frame < 120; ++frame) {
        const engine::Vec3 t = watcher->Object().Position();
        const float gap = -(t.x * up.x + t.y * up.y) - tipBox->Size().y / 2 - faceBox->Size().y / 2;
        const bool steps = engine.Clock().physicsAccumulator + kFrame + 1e-9 >= step;
        if (steps && gap < SPEED * step) break;
        Frames(1);
    }
    engine::LogCapture log;
    Push(InputEvent::Type::TouchUp, *pause);
    Frames(30);
    EXPECT_EQ(Main().state, ZUM::Managers::GameState::Pause);
    EXPECT_EQ(Popup(), "PauseGame");
    EXPECT_FALSE(watcher->isDead) << "the loss waits for the round to resume";
    Main().ChangeState(ZUM::Managers::GameState::Gameplay);  // the popup's Resume
    Frames(30);
    EXPECT_EQ(Main().state, ZUM::Managers::GameState::YouLose);
    EXPECT_EQ(Popup(), "YouLose");
    EXPECT_TRUE(watcher->isDead);
    int deaths = 0;
    for (const auto& e : log.Entries())
        deaths += e.message.find("log: ev_death") != std::string::npos;
    EXPECT_EQ(deaths, 1);
}

TEST_F(RoundPhysics, AnArrowMeetingTheFaceAfterTheRoundWasLeftScoresNothing) {
    StartRound();
    Push(InputEvent::Type::TouchUp, AroundCentre(0));
    Frames(2);
    Main().LoadMainMenu();  // the lose popup's menu button: time runs again before the reset
    ASSERT_FALSE(Gm::InGame());
    const float beam = BeamAngle();
    const engine::Vec2 along = engine::Vec2{1, 0}.Rotated(beam);
    const engine::Vec2 up = engine::Vec2{0, 1}.Rotated(beam);
    // Broadside on the face, just off it, flying into it: body and tip meet it together.
    engine::GameObject& arrow = PlaceArrow(0, along * 0.5f - up * 0.4f, beam - 90, up * 3.0f);
    Frames(12);
    EXPECT_EQ(Gm::hits(), 0);
    EXPECT_EQ(Gm::coins(), 0);
    EXPECT_TRUE(arrow.ActiveSelf()) << "no burst either: the reset takes it away";
    EXPECT_EQ(Main().state, ZUM::Managers::GameState::Menu);
}

TEST_F(RoundPhysics, TwoArrowsMeetingBothBurstWithNoScore) {
    StartRound();
    Push(InputEvent::Type::TouchUp, AroundCentre(0));
    Frames(2);
    const float beam = BeamAngle();
    // Far from the beam, flying at each other across it (broadside: body meets body).
    const engine::Vec2 along = engine::Vec2{1, 0}.Rotated(beam);
    const engine::Vec2 out = engine::Vec2{0, 1}.Rotated(beam) * 3.5f;
    engine::GameObject& a = PlaceArrow(0, out - along * 0.8f, beam, along * 2.0f);
    engine::GameObject& b = PlaceArrow(1, out + along * 0.8f, beam, along * -2.0f);
    const std::size_t stainsBefore = engine.GetScene().FindAllWithTag("slad").size();
    Frames(60);
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_FALSE(b.ActiveSelf());
    EXPECT_EQ(Gm::Score(), 0);
    EXPECT_EQ(Gm::coins(), 0);
    EXPECT_EQ(engine.GetScene().FindAllWithTag("slad").size(), stainsBefore + 6)
        << "three stains each";
    EXPECT_EQ(Main().state, ZUM::Managers::GameState::Gameplay);
}

TEST_F(RoundPhysics, ArrowsLeavingThroughTheWallsReturnToThePool) {
    StartRound();
    const std::size_t stainsBefore = engine.GetScene().FindAllWithTag("slad").size();
    engine::GameObject& right = PlaceArrow(29, {4.5f, 2.0f}, -90, {6, 0});
    engine::GameObject& down = PlaceArrow(28, {-1.0f, -4.5f}, 180, {0, -6});
    Frames(120);
    EXPECT_FALSE(right.ActiveSelf());
    EXPECT_FALSE(down.ActiveSelf());
    EXPECT_EQ(engine.GetScene().FindAllWithTag("slad").size(), stainsBefore) << "no burst";
    EXPECT_EQ(Gameplay::spawner::szczalkaArray().size(), 30u) << "pool objects are never destroyed";
}

TEST_F(RoundPhysics, CrossingTheLineLeftOfTheCentreTurnsTheBeamByTheSmallAngle) {
    struct Crossing {
        float from, to, turn;
    } crossings[] = {{178, -178, 4}, {-178, 178, -4}};
    Start();
    Grab(178);
    for (const Crossing& c : crossings) {
        Push(InputEvent::Type::TouchMove, AroundCentre(c.from));
        UntilPhysicsStep();
        UntilPhysicsStep();
        const float before = BeamAngle();
        Push(InputEvent::Type::TouchMove, AroundCentre(c.to));
        UntilPhysicsStep();
        EXPECT_NEAR(BeamAngle() - before, c.turn, 0.2f) << c.from << " -> " << c.to;
        auto* movement = Beam().GetComponent<Gameplay::BelkaMovement>();
        EXPECT_NEAR(movement->GetMaxLastAngle(), 4 * 3.14159265f / 180, 1e-3) << "not a fast spin";
    }
}

TEST_F(RoundPhysics, ModeThreeDarkensTheBeamTurnsInto3_5At20PointsAndRecordsForMode3) {
    Start();
    // Mode 3 open and under the pointer: the strip stands at its slot.
    Gameplay::TrybControl::isBlocked()[3] = false;
    engine::GameObject& strip = *engine.GetScene().Find("modesNumbers");
    auto* changer = strip.GetComponent<Gameplay::ChangingMode>();
    engine::Vec3 p = strip.LocalPosition();
    p.x = Gameplay::ChangingMode::SlotX(3, changer->startPosX, changer->interval);
    strip.SetLocalPosition(p);
    Frames(2);
    ASSERT_EQ(Gm::tryb(), 3.0f);
    engine::LogCapture log;
    Grab(0);
    Frames(2);
    ASSERT_EQ(Main().state, ZUM::Managers::GameState::Gameplay);
    Push(InputEvent::Type::TouchUp, AroundCentre(0));
    StopSpawner();
    EmptyPool();
    Frames(11 * 60);  // the beam's fade to black takes 10 s
    const engine::Color beam = Beam().GetComponent<engine::SpriteRenderer>()->GetColor();
    EXPECT_LT(beam.r + beam.g + beam.b, 0.05f);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "CZenDX KOLOR"), 1);

    EditRound([](Gameplay::RoundValues& r) { r.score = 19; });
    Frames(1);
    EXPECT_EQ(Gm::tryb(), 3.0f);
    EditRound([](Gameplay::RoundValues& r) { r.score = 20; });  // pointsFor3_5
    Frames(1);
    EXPECT_EQ(Gm::tryb(), 3.5f);
    EditRound([](Gameplay::RoundValues& r) { r.score = 45; });
    const float angle = BeamAngle();
    const engine::Vec2 up = engine::Vec2{0, 1}.Rotated(angle);
    PlaceArrow(0, up * -1.2f, angle, up * 3.0f);
    Frames(60);
    ASSERT_EQ(Main().state, ZUM::Managers::GameState::YouLose);
    EXPECT_EQ(Gameplay::Highscores::highscores()[3], 45) << "a round lost in 3.5 counts for mode 3";
    EXPECT_EQ(Gameplay::Highscores::highscores()[4], 0);
}

}  // namespace
