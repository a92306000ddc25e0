// MainManager's game states on the game's own scene: what each transition of
// the table does (screens, popups, game time, the tutorial flag), that every
// other pair only stores the state, and when touches may move the beam.
#include <fstream>

#include "GameSceneFixture.h"
#include "core/InputManager.h"
#include "gameplay/ChangingMode.h"
#include "gameplay/TrybControl.h"

namespace {

using namespace gameplay_test;
using ZUM::Managers::GameState;

// Drives the manager through ChangeState, or through the touch input that leads to it, then steps
// frames and reads back the screen, popup, time scale and event log. Time scale is checked
// straight after a transition, while screens and popups are given frames to settle. Writing
// Main().state directly sets a starting state without running a transition, so a test can combine
// a state with a screen that would not normally go with it. Start() leads to the main menu and
// Start(false) to the first-run flow.
class GameStates : public GameSceneTest {
  protected:
    float TimeScale() { return engine.Settings().timeScale; }
};

TEST_F(GameStates, FirstRunShowsOnlyThePrivacyPolicyThenTheTutorialOverAPausedRound) {
    Start(false);
    Frames(60);
    EXPECT_EQ(Screen(), "PrivacyPolicy");
    EXPECT_EQ(Popup(), "PrivacyPolicy");
    EXPECT_FALSE(std::filesystem::exists(folder / "GAMESAVE.json")) << "nothing saved yet";
    EXPECT_FALSE(engine.GetScene().Find("xd")) << "the beam waits for start-up";
    dynamic_cast<Gui::PrivacyPolicyPopup*>(Gui::GuiManager::Instance()->GetPopup("PrivacyPolicy"))
        ->AcceptPrivacyPolicy();
    EXPECT_EQ(Logged("ev_game_start"), 1);
    Frames(90);
    EXPECT_EQ(Main().state, GameState::Pause);
    EXPECT_EQ(Screen(), "Gameplay");
    EXPECT_EQ(Popup(), "Tutorial");
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_TRUE(ZUM::Managers::MainManager::IsFirstGameExecution());
    Gui::GuiManager::Instance()->GetPopup("Tutorial");
    // The tutorial left the state at Pause, so this takes the Pause to Gameplay transition, which
    // restarts time and, on a first run, also clears the first-execution flag.
    Main().ChangeState(GameState::Gameplay);  // the tutorial's Play
    Frames(30);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(ZUM::Managers::MainManager::IsFirstGameExecution())
        << "the next start opens the menu";
    EXPECT_TRUE(std::filesystem::exists(folder / "GAMESAVE.json"));
}

TEST_F(GameStates, LosingStopsTimeSavesLogsDeathAndOpensTheLosePopup) {
    Start();
    Main().ChangeState(GameState::Gameplay);
    Frames(30);
    Main().ChangeState(GameState::YouLose);
    // No frame has run since ChangeState, so stopping time and logging the death must happen
    // inside the call itself.
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(Logged("ev_death"), 1);
    Frames(30);
    EXPECT_EQ(Popup(), "YouLose");
    EXPECT_FALSE(Main().CanUseController()) << "the lose popup holds the focus";
    Main().ChangeState(GameState::Menu);  // the popup's way back
    Frames(30);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(Screen(), "MainMenu");
}

TEST_F(GameStates, PausingAndResumingTheRound) {
    Start();
    Main().ChangeState(GameState::Gameplay);
    Frames(30);
    EXPECT_TRUE(Main().CanUseController());
    // Time and the touch controllers are both checked without a frame in between, so no frame of
    // the round may slip through after a pause.
    Main().ChangeState(GameState::Pause);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_FALSE(ZUM::Managers::InputManager::Instance()->TouchControllersEnabled());
    Main().ChangeState(GameState::Gameplay);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(GameStates, OtherPairsOnlyStoreTheState) {
    Start();
    Main().ChangeState(GameState::Gameplay);
    Frames(30);
    ASSERT_EQ(Screen(), "Gameplay");
    struct Pair {
        GameState from, to;
    } pairs[] = {
        {GameState::Gameplay, GameState::Menu},    {GameState::Menu, GameState::Pause},
        {GameState::YouLose, GameState::Gameplay}, {GameState::Gameplay, GameState::Gameplay},
        {GameState::Menu, GameState::YouLose},     {GameState::Pause, GameState::YouWin}};
    for (const Pair& p : pairs) {
        // The direct write avoids the side effects of entering the from state, so whatever changes
        // afterwards comes from ChangeState(p.to). For YouLose to Gameplay, the time scale stays 1
        // because time was never stopped here.
        Main().state = p.from;
        Main().ChangeState(p.to);
        // Gives a wrongly requested screen or popup time to appear before the checks.
        Frames(20);
        EXPECT_EQ(Main().state, p.to);
        EXPECT_EQ(Screen(), "Gameplay")
            << static_cast<int>(p.from) << "->" << static_cast<int>(p.to);
        EXPECT_EQ(Popup(), "");
        EXPECT_EQ(TimeScale(), 1);
    }
    // Menu to YouLose is among the pairs, so this also shows that reaching YouLose is not enough
    // to log a death; the previous state must be Gameplay.
    EXPECT_EQ(Logged("ev_death"), 0);
}

TEST_F(GameStates, TouchesMoveTheBeamOnlyOnTheMainMenuAndTheGameplayScreen) {
    Start();
    EXPECT_TRUE(Main().CanStartGameplayFromMainMenu());
    EXPECT_FALSE(Main().CanUseControllerInGameplayMode());
    EXPECT_TRUE(Main().CanUseController());
    Gui::GuiManager::Instance()->OpenPopup("Settings");
    Frames(30);
    EXPECT_FALSE(Main().CanUseController()) << "a popup holds the focus";
    Gui::GuiManager::Instance()->ClosePopup();
    Frames(30);
    EXPECT_TRUE(Main().CanUseController());
    // In a round state, only the gameplay screen counts.
    Main().state = GameState::Gameplay;
    EXPECT_FALSE(Main().CanUseController()) << "the main menu is not the gameplay screen";
    // Back to Menu first, because Gameplay to Gameplay only stores the state and would never open
    // the gameplay screen.
    Main().state = GameState::Menu;
    Main().ChangeState(GameState::Gameplay);
    Frames(30);
    EXPECT_TRUE(Main().CanUseControllerInGameplayMode());
    EXPECT_FALSE(Main().CanStartGameplayFromMainMenu());
    Main().state = GameState::Menu;
    EXPECT_FALSE(Main().CanUseController()) << "the gameplay screen outside a round";
}

TEST_F(GameStates, GrabbingTheBeamOnTheMenuStartsARoundOnlyOnAnOpenMode) {
    Start();
    // Mode 2 (locked on a fresh install) under the pointer.
    engine::GameObject& strip = *engine.GetScene().Find("modesNumbers");
    auto* changer = strip.GetComponent<Gameplay::ChangingMode>();
    engine::Vec3 p = strip.LocalPosition();
    // Moves the strip so that slot 2 lies under the pointer; ChangingMode then selects the mode
    // from that position within the next frames.
    p.x = Gameplay::ChangingMode::SlotX(2, changer->startPosX, changer->interval);
    strip.SetLocalPosition(p);
    Frames(2);
    ASSERT_EQ(Gameplay::Gm::tryb(), 2.0f);
    const float before = BeamAngle();
    Grab(0);
    Push(engine::InputEvent::Type::TouchMove, AroundCentre(60));
    Frames(10);
    EXPECT_EQ(Main().state, GameState::Menu);
    EXPECT_TRUE(Gameplay::Gm::InMenu());
    EXPECT_FLOAT_EQ(BeamAngle(), before) << "a locked mode keeps the beam still";
    EXPECT_EQ(Logged("ev_level_start"), 0);
    // Ends the first touch, so the next Grab is a new press made after the mode has opened.
    Push(engine::InputEvent::Type::TouchUp, AroundCentre(60));
    Frames(5);

    Gameplay::TrybControl::isBlocked()[2] = false;  // mode 2 opens
    Grab(0);
    Frames(5);
    Push(engine::InputEvent::Type::TouchMove, AroundCentre(20));
    Frames(5);
    EXPECT_EQ(Main().state, GameState::Gameplay);
    EXPECT_TRUE(Gameplay::Gm::InGame());
    // Grabbed at 0 and dragged to 20 degrees, the beam turns by the same 20. Comparing with the
    // earlier angle keeps the check independent of where the beam rested.
    EXPECT_NEAR(BeamAngle() - before, 20, 0.5f);
    Push(engine::InputEvent::Type::TouchUp, AroundCentre(20));
    Frames(5);
    Grab(0);  // grabbing again within the round starts nothing new
    Frames(5);
    EXPECT_EQ(Logged("ev_level_start"), 1);
}

}  // namespace
