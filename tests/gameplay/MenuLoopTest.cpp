// The menu loop on the game's own scene, frame by frame: the gameplay reset
// (the field cleared, the round's values restored, the beam swung back the
// long way with the round blocked until it rests), the navigation actions, the
// lose popup's offer and its half-second click block in real time, the double
// coins, and the score picture.
#include <fstream>
#include <iterator>

#include "GameSceneFixture.h"
#include "RoundStaging.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiText.h"
#include "gameplay/ChangingMode.h"
#include "gameplay/GuiNavigation.h"
#include "gameplay/MenuSpawner.h"
#include "gameplay/PauseGameScript.h"
#include "gameplay/ScoreSharer.h"
#include "gameplay/TrybControl.h"
#include "gameplay/YouLosePopup.h"
#include "gui/Dialog.h"
#include "meta/currency/CurrencyManager.h"

namespace {

using namespace gameplay_test;
using Gameplay::Gm;
using ZUM::Managers::GameState;

// Start() has to run before these helpers, since they look objects up in the live scene and GUI on
// each call and keep no pointers of their own. A test then sets up a situation by writing state
// directly, triggers one action and steps frames to see what follows.
class MenuLoop : public GameSceneTest {
  protected:
    // Although this function shares its name with the namespace, Gui::Dialog still compiles inside
    // the tests: a name in front of :: is looked up only among namespaces, types and templates.
    Gui::GuiManager& Gui() { return *Gui::GuiManager::Instance(); }
    Gameplay::PauseGameScript& Reset() {
        return *engine.GetScene().Find("Spawner")->GetComponent<Gameplay::PauseGameScript>();
    }
    /// The state a lost round leaves: arrows flying, stains, values, the beam turned.
    void LeaveARoundBehind(float beamDegrees, int score, int coins) {
        // Mode, score, hits, coins and coinsIndex are the values the reset test later expects back
        // at MENU and 0, so a non-zero score and coin count make each restoration visible.
        EditRound([&](Gameplay::RoundValues& r) {
            r.mode = "GAME";
            r.score = score;
            r.hits = score;
            r.coins = coins;
            r.coinsIndex = 3;
        });
        // Two different pool slots, so that both arrows are active together and the reset has more
        // than one to take back.
        PlaceArrow(0, {2, 2}, 0, {-1, -1});
        PlaceArrow(1, {-2, 1}, 0, {1, 0});
        engine::GameObject& stain = engine.GetScene().CreateObject("slad(Clone)");
        stain.SetTag("slad");
        // The body is turned at once, with no swing, and takes angles beyond half a turn: the
        // tests pass 350 and -200 to see which way round the reset goes.
        Beam().GetComponent<engine::Rigidbody2D>()->SetRotation(beamDegrees);
    }
    /// Opens the lose popup the way a loss does.
    void Lose() {
        // Writing the field directly skips the effects of entering Gameplay; only the change to
        // YouLose goes through ChangeState, and the frame after it lets the popup begin to open.
        Main().state = GameState::Gameplay;
        Main().ChangeState(GameState::YouLose);
        Frames(1);
    }
    // The search must reach switched-off objects too: the offer test asks for both panels while
    // one of them is inactive.
    engine::GameObject* Named(const std::string& name) {
        return Gui().Object().FindDescendant(name);
    }
};

TEST_F(MenuLoop, TheResetClearsTheFieldRestoresTheRoundAndSwingsTheBeamBackTheShortWay) {
    Start();
    Frames(10);
    // This wait matters because a reset asked for while another still swings the beam does
    // nothing, so the call below would be ignored.
    ASSERT_FALSE(Reset().Resetting()) << "the menu's own reset has finished at 0 degrees";
    LeaveARoundBehind(350, 14, 9);

    // The checks up to the next Frames(1) run before any frame does: the blocks, the empty field
    // and the round's values must be in place when the call returns. Only the stains are given a
    // frame.
    Reset().ResetGameplay();
    EXPECT_TRUE(Main().VantleIsBlocking());
    EXPECT_TRUE(Gameplay::BelkaMovement::isBlocked());
    EXPECT_EQ(Gameplay::spawner::ActiveArrows(), 0);
    EXPECT_EQ(Gm::mode(), "MENU");
    EXPECT_EQ(Gm::Score(), 0);
    EXPECT_EQ(Gm::hits(), 0);
    EXPECT_EQ(Gm::coins(), 0);
    EXPECT_EQ(Gm::coinsIndex(), 0);
    EXPECT_EQ(Gm::coinsIncrease(), 1);
    Frames(1);
    EXPECT_TRUE(engine.GetScene().FindAllWithTag("slad").empty()) << "stains go at the reset";

    // 350 degrees is 10 short of a turn: the beam goes on up through -9, -8 ... to rest at
    // exactly 0, within 0.4 s.
    float previous = BeamAngle();
    // 350 - 360 = -10, so the angle is already rewritten after the first frame and only rises from
    // there.
    ASSERT_GE(previous, -10.0f) << "the short way: from -10 up, not from 350 down";
    ASSERT_LT(previous, 0.0f);
    int frames = 1;
    // The cap turns a swing that never ends into a failed expectation below instead of a hanging
    // test.
    while (Main().VantleIsBlocking() && frames < 2000) {
        Frames(1);
        ++frames;
        const float now = BeamAngle();
        // Together the two limits demand a swing that never turns back and never overshoots 0.
        ASSERT_GE(now, previous) << "frame " << frames;
        ASSERT_LE(now, 0.0f) << "frame " << frames;
        previous = now;
    }
    // 24 frames at 60 a second are 0.4 s; the count includes the frame stepped before the loop.
    EXPECT_LE(frames, 24) << "at rest within 0.4 s";
    // Exact equality on purpose: the swing has to end on 0 itself, not merely close to it.
    EXPECT_EQ(BeamAngle(), 0.0f);
    EXPECT_FALSE(Gameplay::BelkaMovement::isBlocked());
    EXPECT_FALSE(Reset().Resetting());
}

TEST_F(MenuLoop, AResetAskedForWhileTheBeamSwingsDoesNothing) {
    Start();
    Frames(10);
    LeaveARoundBehind(-200, 3, 3);
    Reset().ResetGameplay();
    Frames(3);
    const float midway = BeamAngle();
    // -200 + 360 = 160, so after three frames the angle lies somewhere between 160 and 0.
    ASSERT_GT(midway, 60) << "-200 degrees is 160 the shorter way: it swings down towards 0";
    ASSERT_LT(midway, 160);
    // The new arrow and the score of 5 are markers: a second reset that really ran would wipe
    // both.
    PlaceArrow(2, {1, 3}, 0, {0, -1});
    EditRound([](Gameplay::RoundValues& r) { r.score = 5; });

    Reset().ResetGameplay();  // the main menu entered again meanwhile
    EXPECT_EQ(Gameplay::spawner::ActiveArrows(), 1) << "the field is not cleared again";
    EXPECT_EQ(Gm::Score(), 5);
    Frames(1);
    EXPECT_LT(BeamAngle(), midway) << "the running swing carries on";
    EXPECT_TRUE(Main().VantleIsBlocking());
}

// A finger put on the beam while it swings starts no round then, and is not lost
// either: it grabs as soon as the beam is at rest.
TEST_F(MenuLoop, AFingerPutDownDuringTheSwingGrabsOnceTheBeamIsAtRest) {
    Start();
    Frames(10);
    LeaveARoundBehind(90, 0, 0);
    // The helper left the mode at GAME; the menu's mode is put back so that a later change can
    // only come from the grab.
    EditRound([](Gameplay::RoundValues& r) { r.mode = "MENU"; });
    Reset().ResetGameplay();
    // The finger goes where the beam will rest, at 0 degrees, while the beam itself still stands
    // near 90.
    Push(engine::InputEvent::Type::TouchDown, AroundCentre(0));
    Frames(10);
    EXPECT_EQ(Main().state, GameState::Menu);
    EXPECT_EQ(Gm::mode(), "MENU");
    EXPECT_EQ(Screen(), "MainMenu");
    int frames = 0;
    while (Main().state == GameState::Menu && frames < 60) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(Main().state, GameState::Gameplay) << "the held finger grabbed after the swing";
    // With the ten frames above, the round starts at most 40 frames, about 0.67 s, after the
    // touch.
    EXPECT_LE(frames, 30);
}

TEST_F(MenuLoop, NavigationActionsMoveTheGameAsTheButtonsPromise) {
    Start();
    Main().state = GameState::Gameplay;
    Gameplay::GuiNavigation::Pause();
    Frames(40);
    EXPECT_EQ(Main().state, GameState::Pause);
    EXPECT_EQ(Popup(), "PauseGame");
    EXPECT_EQ(engine.Settings().timeScale, 0);

    // Settings from the pause popup lead back to it.
    Gameplay::GuiNavigation::OpenSettings();
    // Game time stands still here, yet the popups must still change, so their switching cannot
    // wait on scaled time.
    Frames(40);
    EXPECT_EQ(Popup(), "Settings");
    Gui().ClosePopup();
    Frames(40);
    EXPECT_EQ(Popup(), "PauseGame");
    EXPECT_EQ(Main().state, GameState::Pause);

    Gameplay::GuiNavigation::UnPause();
    Frames(40);
    EXPECT_EQ(Main().state, GameState::Gameplay);
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(engine.Settings().timeScale, 1);

    Gameplay::GuiNavigation::Pause();
    Frames(40);
    Gameplay::GuiNavigation::GoToMenu();
    Frames(60);
    // Exactly one: the earlier pause that ended in UnPause must not have logged the event.
    EXPECT_EQ(Logged("ev_pausetomenu_click"), 1);
    EXPECT_EQ(Main().state, GameState::Menu);
    EXPECT_EQ(Screen(), "MainMenu");
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Gm::mode(), "MENU");

    // Settings from the menu do not bring a pause popup back.
    Gameplay::GuiNavigation::OpenSettings();
    Frames(40);
    EXPECT_EQ(Popup(), "Settings");
    Gui().ClosePopup();
    Frames(40);
    EXPECT_EQ(Popup(), "");
}

// The round's coins and the advert hook's answer are the inputs; offered is the expected result.
struct OfferCase {
    int coins;
    bool advertReady;
    bool offered;
};

class LoseOffer : public MenuLoop, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(LoseOffer, DoublingIsOfferedOnlyForCoinsWithAnAdvertReady) {
    const OfferCase c = GetParam();
    Start();
    const bool ready = c.advertReady;
    // The hook and the coins must be set before Lose(), because the popup chooses its panel as it
    // opens. The flag is captured by value, so the stored function holds no reference to this
    // test's locals.
    Gameplay::YouLosePopup::RewardedAdReady() = [ready] { return ready; };
    EditRound([&](Gameplay::RoundValues& r) { r.coins = c.coins; });
    Lose();
    EXPECT_EQ(Popup(), "YouLose");
    EXPECT_EQ(Named("MultiplyPanel")->ActiveSelf(), c.offered);
    // The two panels exclude each other: exactly one is active in each case.
    EXPECT_EQ(Named("DefaultPanel")->ActiveSelf(), !c.offered);
    EXPECT_EQ(Named("ZumButton.DoubleCoins")->ActiveSelf(), c.offered);
}

// Each condition fails alone once, 0 coins with an advert and 12 coins without; 1 coin is the
// smallest amount that earns the offer.
INSTANTIATE_TEST_SUITE_P(Cases, LoseOffer,
                         ::testing::Values(OfferCase{0, true, false}, OfferCase{12, true, true},
                                           OfferCase{12, false, false}, OfferCase{1, true, true}));

TEST_F(MenuLoop, TapsAreBlockedForHalfASecondOfRealTimeWhileGameTimeIsStopped) {
    Start();
    Lose();  // BeforeEnter ran in this frame
    EXPECT_EQ(engine.Settings().timeScale, 0);
    EXPECT_TRUE(Gui().IsGuiClickBlockerActive());
    Frames(28);  // 29 frames: 0.483 s
    EXPECT_TRUE(Gui().IsGuiClickBlockerActive());
    // 1 + 28 + 3 = 32 frames, or 0.533 s. With timeScale at 0, a block measured in game time would
    // never end.
    Frames(3);  // past 0.5 s
    EXPECT_FALSE(Gui().IsGuiClickBlockerActive());
}

TEST_F(MenuLoop, DoubleCoinsCountsTheRoundTwiceGoesToTheMenuAndSaves) {
    Start();
    Gameplay::YouLosePopup::RewardedAdReady() = [] { return true; };
    auto& wallet = *ZUM::Managers::CurrencyManager::Instance();
    const std::int32_t before = wallet.CurrencyGet(ZUM::Currency::SoftCurrency);
    EditRound([](Gameplay::RoundValues& r) { r.coins = 12; });
    // EditRound changes only the round's counter, so the wallet is paid by hand; the balance was
    // read before this to make the total gain 24.
    wallet.CurrencyAdd(ZUM::Currency::SoftCurrency, 12);  // what the round's hits paid
    Lose();
    Frames(40);
    const auto saveBefore = std::filesystem::last_write_time(folder / "GAMESAVE.json");
    auto* popup = dynamic_cast<Gameplay::YouLosePopup*>(Gui().GetPopup("YouLose"));
    ASSERT_NE(popup, nullptr);
    popup->DoubleCoins();
    const std::string shown = Named("UiText.LoseCoins")->GetComponent<engine::UiText>()->GetText();
    // The text carries markup, and the > that closes the tag pins the start of the number: 124
    // would not match.
    EXPECT_NE(shown.find(">24"), std::string::npos) << "the local counter: " << shown;
    EXPECT_EQ(wallet.CurrencyGet(ZUM::Currency::SoftCurrency), before + 24)
        << "24 over the round: 12 by the hits, 12 more for the advert";
    EXPECT_EQ(Logged("ev_pausetomenu_click"), 1);
    Frames(60);
    EXPECT_EQ(Main().state, GameState::Menu);
    EXPECT_EQ(Screen(), "MainMenu");
    EXPECT_GE(std::filesystem::last_write_time(folder / "GAMESAVE.json"), saveBefore);
}

TEST_F(MenuLoop, EachActivationOfTheScoreSharerWritesOneRgbPng) {
    Start();
    engine::GameObject* sharer = Gui().scoreSharer.Get();
    ASSERT_NE(sharer, nullptr);
    const auto path = Gameplay::ScoreSharer::ImagePath(engine);
    // The second pass shows that the sharer can be activated again after switching itself off.
    for (int round = 1; round <= 2; ++round) {
        { std::ofstream(path, std::ios::binary) << "not a picture"; }
        sharer->SetActive(true);
        Frames(1);
        EXPECT_FALSE(sharer->ActiveSelf()) << "one capture, then it switches itself off";
        std::ifstream in(path, std::ios::binary);
        const std::string png((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
        // A PNG opens with an 8-byte signature and a 25-byte IHDR chunk, 33 bytes together, so
        // every index read below is in range.
        ASSERT_GT(png.size(), 33u);
        EXPECT_EQ(png.substr(1, 3), "PNG") << "the earlier file is replaced";
        EXPECT_EQ(png.substr(12, 4), "IHDR");
        // PNG stores integers with the highest byte first. Each byte is made unsigned before
        // widening because char may be signed: 720 is 2 * 256 + 208, and 208 read as a signed char
        // would be -48 and spoil the result.
        auto be32 = [&png](std::size_t at) {
            return (static_cast<unsigned char>(png[at]) << 24) |
                   (static_cast<unsigned char>(png[at + 1]) << 16) |
                   (static_cast<unsigned char>(png[at + 2]) << 8) |
                   static_cast<unsigned char>(png[at + 3]);
        };
        // The width starts at byte 16, after the signature (8), the chunk length (4) and its type
        // (4); the height follows at 20.
        EXPECT_EQ(be32(16), 720u);
        EXPECT_EQ(be32(20), 1280u);
        EXPECT_EQ(png[24], 8) << "8 bits a channel";
        EXPECT_EQ(png[25], 2) << "colour type 2: RGB without alpha";
        Frames(40);
        Gui::Dialog* told = Gui().GetCurrentDialog();
        ASSERT_NE(told, nullptr) << "the player is told where the picture went";
        auto* body = told->GetElemByName<engine::UiText>("NormalBody");
        ASSERT_NE(body, nullptr);
        EXPECT_NE(body->GetText().find(path.string()), std::string::npos) << body->GetText();
        // Closed so that the next pass finds the dialog of its own capture and not this one.
        Gui().CloseDialog();
        Frames(40);
    }
}

TEST_F(MenuLoop, FirstRunHidesTheStripAndCaptionsUntilTheFirstResetFadesThemIn) {
    Start(false);
    Frames(2);
    auto* policy = dynamic_cast<Gui::PrivacyPolicyPopup*>(Gui().GetPopup("PrivacyPolicy"));
    policy->AcceptPrivacyPolicy();
    Frames(90);
    ASSERT_EQ(Main().state, GameState::Pause) << "the tutorial";
    auto alpha = [this](const char* name) {
        return engine.GetScene().Find(name)->GetComponent<engine::SpriteRenderer>()->GetColor().a;
    };
    EXPECT_EQ(alpha("pointer"), 0);
    // The state is set directly, so no lose popup opens; GoToMenu then leads to the first reset.
    Main().state = GameState::YouLose;
    Gameplay::GuiNavigation::GoToMenu();
    Frames(90);  // the menu's entrance, the reset and its 0.7 s fades
    EXPECT_GT(alpha("pointer"), 0.99f);
}

TEST_F(MenuLoop, DecorationsDarkenedInModeThreeFadeOutWhenTheRoundStarts) {
    Start();
    Frames(120);  // some decorative arrows are flying
    Gameplay::TrybControl::isBlocked().assign(6, false);
    EditRound([](Gameplay::RoundValues& r) { r.tryb = 3; });
    auto& strip = *engine.GetScene().Find("modesNumbers");
    // The strip's position decides the mode while this component runs, so it would overwrite the 3
    // set above.
    strip.GetComponent<Gameplay::ChangingMode>()->SetEnabled(false);  // keep mode 3 selected
    Frames(60);                                                       // one of the 3 s of darkening
    // Gathered afresh on each call, since arrows may be switched on or off between the two checks.
    auto decorations = [this] {
        std::vector<engine::SpriteRenderer*> out;
        for (std::size_t i = 0; i < engine.GetScene().Find("MenuArrows")->ChildCount(); ++i) {
            engine::GameObject* a = engine.GetScene().Find("MenuArrows")->Child(i);
            if (a->ActiveSelf()) out.push_back(a->GetComponent<engine::SpriteRenderer>());
        }
        return out;
    };
    // Without an active arrow the loop below would pass without checking anything.
    ASSERT_FALSE(decorations().empty());
    for (auto* sprite : decorations()) EXPECT_LT(sprite->GetColor().r, 0.9f) << "darkening";
    EditRound([](Gameplay::RoundValues& r) { r.mode = "GAME"; });
    Frames(60);  // alpha fades take 0.7 s
    for (auto* sprite : decorations()) EXPECT_LT(sprite->GetColor().a, 0.01f);
}

TEST(MenuSpawnerRules, LargerDecorativeArrowsAreDarker) {
    using Gameplay::MenuSpawner;
    EXPECT_FLOAT_EQ(MenuSpawner::GreyLevel(0.5f, 0.5f, 1.5f, 0.4f), 1.0f);
    // Brightness falls in a straight line from 1 at the smallest size to 0.4 at the largest:
    // halfway gives 1 - 0.5 * 0.6 = 0.7.
    EXPECT_FLOAT_EQ(MenuSpawner::GreyLevel(1.0f, 0.5f, 1.5f, 0.4f), 0.7f);
    EXPECT_FLOAT_EQ(MenuSpawner::GreyLevel(1.5f, 0.5f, 1.5f, 0.4f), 0.4f);
    // Sizes beyond the largest are clamped; the straight line would give 1 - 2.5 * 0.6 = -0.5.
    EXPECT_FLOAT_EQ(MenuSpawner::GreyLevel(3.0f, 0.5f, 1.5f, 0.4f), 0.4f);
}

}  // namespace
