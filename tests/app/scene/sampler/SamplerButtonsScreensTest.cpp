// The sampler's Buttons and Counters screens as a player uses them: the whole
// sampler scene built in-process, the screen opened through the GUI manager,
// and touches delivered a frame at a time to the buttons found by their GUI
// names. What is checked is what the player sees: the status line, the
// counter's text, the tally's label, the bars' values and fills, the looks.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/scene/sampler/ButtonsKit.h"
#include "app/scene/sampler/SamplerTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "gui/GuiManager.h"
#include "gui/buttons/ZumButton.h"
#include "gui/buttons/ZumButtonDefaultEffects.h"

namespace {

using Gui::BtnState;

// Shared base of the screen tests. OpenScreen must run before the lookup helpers, because they all
// search below `screen`. The Buttons and Counters fixtures call it from SetUp, while
// SmallCanvasTest calls it in the test body, where the screen size parameter is read.
class SamplerScreenTest : public samplertest::SamplerTouchTest {
  protected:
    engine::GameObject* screen = nullptr;

    // Returns void because the ASSERT macros leave the function with a plain return. The sampler
    // has to be loaded before the GUI manager is asked to open a screen in it.
    void OpenScreen(const std::string& name, int width = 540, int height = 960) {
        samplertest::LoadSampler(engine, width, height);
        Gui::GuiManager::Instance()->Open(name, {});
        Frames(90);  // the screen's entrance and the eased bar's first fill are over
        screen = engine.GetScene().Find("SingleScreen." + name);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->ActiveInHierarchy());
    }
    // The pressed alpha is a static shared by all the buttons, so it outlives this fixture's
    // engine. Without the reset, a value set while one test ran would carry over into the next
    // test of the same process.
    ~SamplerScreenTest() override { Gui::ZumButtonDefaultEffects::defaultPressedStateAlpha = 1; }

    // A missing name is recorded as a failure, and the screen itself is returned so that the
    // caller still holds a valid reference and the test can go on to report more.
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* o = screen->FindDescendant(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? *o : *screen;
    }
    // Adds the "ZumButton." prefix, so tests use the same short name here as in Tap and Centre.
    // Object and Text take the full name.
    Gui::ZumButton& Button(const std::string& name) {
        auto* b = Object("ZumButton." + name).GetComponent<Gui::ZumButton>();
        EXPECT_NE(b, nullptr) << name;
        return *b;
    }
    // Returns a marker instead of failing here, so a comparison with the expected text shows what
    // was wrong. Callers that pass the result to std::stoi get an exception from the marker.
    std::string Text(const std::string& name) {
        auto* t = Object(name).GetComponent<engine::UiText>();
        return t ? t->GetText() : "<no text>";
    }
    std::string Status() {
        auto* line = screen->GetComponentInChildren<app::sampler::DemoStatusLine>();
        return line ? line->Shown() : "<no status line>";
    }
};

// --- Buttons ----------------------------------------------------------------------------------

class ButtonsScreenTest : public SamplerScreenTest {
  protected:
    void SetUp() override { OpenScreen("Buttons"); }
};

// The status line keeps its last text, so a tap that must do nothing is checked by the text of the
// step before it still standing. That makes the order of the steps part of the test.
TEST_F(ButtonsScreenTest, EveryButtonReportsItsClickAndThoseThatMustNotStayQuiet) {
    EXPECT_EQ(Status(), "Tap any button");
    struct Step {
        const char* tap;
        const char* status;  // after the tap
    };
    // TapMe is tapped again between the two MintGreen taps on purpose: if the selected button ran
    // its action a second time, the line would change back to "Selected: Mint Green". Without that
    // step both outcomes would read the same.
    const Step steps[] = {
        {"TapMe", "Clicked: TAP ME"},
        {"Standard", "Clicked: the standard button"},
        {"Fade", "Clicked: FADE"},
        {"MintGreen", "Selected: Mint Green"},
        {"TapMe", "Clicked: TAP ME"},
        {"MintGreen", "Clicked: TAP ME"},  // a selected button runs nothing
        {"TryMe", "Clicked: TAP ME"},      // not interactable
        {"Wake", "Interactable: TRY ME takes taps"},
        {"TryMe", "Clicked: TRY ME"},
        {"Wake", "Not interactable: taps do nothing"},
        {"TryMe", "Not interactable: taps do nothing"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tap);
        Tap(s.tap);
        EXPECT_EQ(Status(), s.status);
    }
    // Exactly one of the row is selected, and the wake switch says what it would do next.
    EXPECT_EQ(Button("SunsetOrange").CurrentState(), BtnState::normal);
    EXPECT_EQ(Button("MintGreen").CurrentState(), BtnState::selected);
    EXPECT_EQ(Button("BerryPink").CurrentState(), BtnState::normal);
    engine::GameObject* wakeLabel = Object("ZumButton.Wake").FindChild("Label");
    ASSERT_NE(wakeLabel, nullptr);
    EXPECT_EQ(wakeLabel->GetComponent<engine::UiText>()->GetText(), "WAKE");
    // Wake was tapped twice in the steps, so TRY ME is back where it started: it takes no taps and
    // is drawn at a quarter of full alpha.
    EXPECT_FALSE(Button("TryMe").Interactable());
    EXPECT_FLOAT_EQ(Button("TryMe").canvasGroup->Alpha(), 0.25f);
}

TEST_F(ButtonsScreenTest, TheLockedButtonRunsItsLockedActionUntilItIsUnlocked) {
    Gui::ZumButton& gold = Button("GoldBeam");
    engine::GameObject& padlock = Object("Padlock");
    ASSERT_EQ(gold.CurrentState(), BtnState::locked);
    EXPECT_TRUE(padlock.ActiveSelf());
    Tap("GoldBeam", 40);
    EXPECT_EQ(Status(), "Locked: needs 500 coins");
    // Fatal, because the next tap looks for a button of this dialog.
    ASSERT_NE(Gui::GuiManager::Instance()->GetCurrentDialog(), nullptr);
    Tap("NormalCancel", 40);  // "Not now": still locked
    EXPECT_EQ(Gui::GuiManager::Instance()->GetCurrentDialog(), nullptr);
    // Cancelling must leave the lock alone; only then does the second pass through the dialog
    // prove that it is "Unlock" that changes the state.
    EXPECT_EQ(gold.CurrentState(), BtnState::locked);
    Tap("GoldBeam", 40);
    Tap("NormalNext", 40);  // "Unlock"
    EXPECT_EQ(Status(), "Unlocked: GOLD BEAM clicks normally now");
    EXPECT_EQ(gold.CurrentState(), BtnState::normal);
    EXPECT_FALSE(padlock.ActiveSelf());
    Tap("GoldBeam");
    EXPECT_EQ(Status(), "Clicked: GOLD BEAM");
}

TEST_F(ButtonsScreenTest, HoldingShowsPressedDraggingOffNormalComingBackPressedAndReleaseClicks) {
    engine::UiImage* art = Object("ZumButton.HoldMe").GetComponent<engine::UiImage>();
    ASSERT_NE(art, nullptr);
    // The sprite before any touch is the reference for the whole test: a different one means the
    // pressed look, the same one the normal look.
    const auto normalArt = art->GetSprite();
    const engine::Vec2 on = Centre("HoldMe");
    // A caption elsewhere on the screen serves as a point that is surely outside the button.
    const engine::Vec2 off = Centre("TapMeCaption");
    input.Push({Type::TouchDown, on, 0, {}});
    Frames(2);
    EXPECT_NE(art->GetSprite(), normalArt);
    EXPECT_EQ(Status(), "Held: pressed look");
    // The finger stays down: only a move is sent, so the look changes while the press itself goes
    // on. The later move back restores the pressed look without a new touch.
    input.Push({Type::TouchMove, off, 0, {}});
    Frames(2);
    EXPECT_EQ(art->GetSprite(), normalArt);
    EXPECT_EQ(Status(), "Dragged off: normal look, still held");
    input.Push({Type::TouchMove, on, 0, {}});
    Frames(2);
    EXPECT_NE(art->GetSprite(), normalArt);
    EXPECT_EQ(Status(), "Held: pressed look");
    input.Push({Type::TouchUp, on, 0, {}});
    Frames(2);
    EXPECT_EQ(art->GetSprite(), normalArt);
    EXPECT_EQ(Status(), "Released over it: clicked");
    // Released off it: no click; the next release over it clicks.
    input.Push({Type::TouchDown, on, 0, {}});
    Frames(1);
    input.Push({Type::TouchMove, off, 0, {}});
    Frames(1);
    // The touch began on the button but ends off it. A click needs the release to be over the
    // button as well.
    input.Push({Type::TouchUp, off, 0, {}});
    Frames(2);
    EXPECT_EQ(Status(), "Released off it: no click");
    Tap("HoldMe");
    EXPECT_EQ(Status(), "Released over it: clicked");
}

TEST_F(ButtonsScreenTest, TheFadeButtonTakesTheSharedPressedAlphaWhileHeld) {
    Gui::ZumButton& fade = Button("Fade");
    const engine::Vec2 at = Centre("Fade");
    input.Push({Type::TouchDown, at, 0, {}});
    Frames(2);
    EXPECT_FLOAT_EQ(fade.canvasGroup->Alpha(), 0.6f);
    input.Push({Type::TouchUp, at, 0, {}});
    Frames(2);
    EXPECT_FLOAT_EQ(fade.canvasGroup->Alpha(), 1.0f);
    // The bounce button keeps its alpha: its own value leaves it alone.
    Gui::ZumButton& bounce = Button("Bounce");
    const engine::Vec2 b = Centre("Bounce");
    input.Push({Type::TouchDown, b, 0, {}});
    Frames(2);
    // With its canvas group disabled, the group's alpha has no effect on the button, so the check
    // is on Enabled; the alpha is only printed on failure.
    EXPECT_FALSE(bounce.canvasGroup->Enabled()) << bounce.canvasGroup->Alpha();
    input.Push({Type::TouchUp, b, 0, {}});
    Frames(2);
}

TEST_F(ButtonsScreenTest, TheBounceButtonClicksOnlyOnceItsBounceHasPlayed) {
    engine::GameObject& bounce = Object("ZumButton.Bounce");
    // Three frames are enough for the scale to have left 1 but too few for the bounce to end,
    // which lets the next two checks catch it midway.
    Tap("Bounce", 3);
    EXPECT_EQ(Status(), "Tap any button") << "the click waits for the bounce";
    EXPECT_GT(bounce.LocalScale().x, 1.0f);
    // Half a second more lets the bounce finish: the click is reported and the scale is back at 1.
    Frames(30);
    EXPECT_EQ(Status(), "Clicked after the bounce");
    EXPECT_FLOAT_EQ(bounce.LocalScale().x, 1.0f);
}

// On a tablet the canvas matches mostly the width and shows less height than the reference
// screen; on a tall phone it matches the height and shows less width. The body shrinks to fit.
class SmallCanvasTest : public SamplerScreenTest,
                        public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SmallCanvasTest, TheWholeBodyStaysOnScreenAndItsButtonsStillWork) {
    const auto [width, height] = GetParam();
    OpenScreen("Buttons", width, height);
    // The rectangle is in screen pixels, after the canvas scaling and the body's own shrinking, so
    // it can be compared directly with the screen size.
    const engine::PixelRect body =
        Object("Body").GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_GE(body.x, 0);
    EXPECT_GE(body.y, 0);
    EXPECT_LE(body.x + body.width, static_cast<float>(width));
    EXPECT_LE(body.y + body.height, static_cast<float>(height));
    Tap("Standard");  // the lowest demo
    EXPECT_EQ(Status(), "Clicked: the standard button");
    Tap("HoldMe");
    EXPECT_EQ(Status(), "Released over it: clicked");
}

// Width over height is 0.75 for the tablet and about 0.46 for the tall phone. The last, 0.5625,
// has the shape of the default 540 x 960 screen with twice the pixels each way.
INSTANTIATE_TEST_SUITE_P(Screens, SmallCanvasTest,
                         ::testing::Values(std::pair{768, 1024}, std::pair{540, 1170},
                                           std::pair{1080, 1920}));

// --- Counters ---------------------------------------------------------------------------------

class CountersScreenTest : public SamplerScreenTest {
  protected:
    void SetUp() override { OpenScreen("Counters"); }
    // Reads the number as drawn, not the counter's target, so a count in progress shows its values
    // in between.
    int Coins() { return std::stoi(Text("UiText.CoinCount")); }
    /// The drawn fill of a bar, 0 to 1, from its fill's width.
    float Fill(const std::string& bar) {
        engine::GameObject& back = Object(bar + "Bar");
        // Both widths are taken from Rect, in layout units, so their ratio does not depend on the
        // screen size or the canvas scale.
        const float full = back.GetComponent<engine::RectTransform>()->Rect().width;
        const auto* fill = back.FindChild("Fill")->GetComponent<engine::RectTransform>();
        return fill->Rect().width / full;
    }
};

TEST_F(CountersScreenTest, TheCoinCounterEasesToEachNewTotalAndRefusesToOverspend) {
    ASSERT_EQ(Coins(), 1250);
    Tap("Add250", 12);
    EXPECT_GT(Coins(), 1250);
    EXPECT_LT(Coins(), 1500) << "it counts, it does not jump";
    // The target label changes at once, while the counter above is still on its way.
    EXPECT_EQ(Text("UiText.CoinTarget"), "Target 1500");
    Frames(40);  // 0.65 s after the tap
    EXPECT_EQ(Coins(), 1500);
    // Only one frame passes before the spend, so the counter still shows little more than 1500.
    // Spending from the shown number would end near 1200; spending from the target gives 2200.
    Tap("Add1000", 1);
    Tap("Spend300", 50);  // from the new target: 2500 - 300
    EXPECT_EQ(Coins(), 2200);
    EXPECT_EQ(Status(), "Spent 300: counting to 2200");
    Tap("ResetCoins", 1);
    EXPECT_EQ(Coins(), 0) << "reset shows 0 at once";
    // The wait is long enough for a count to have shown itself, so a total still at 0 means that
    // the refused spend started none.
    Tap("Spend300", 40);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Status(), "Not enough coins: 0 of 300");
}

TEST_F(CountersScreenTest, TheTallyCountsUpStepByStepThenReportsToItsElement) {
    EXPECT_EQ(Text("UiText.Score"), "SCORE 0");
    Tap("Replay");
    EXPECT_EQ(Status(), "Nothing to replay: tally first");
    Tap("Tally", 10);
    // substr(6) drops "SCORE " with its space, leaving the digits: "SCORE 120" gives 120.
    const int partway = std::stoi(Text("UiText.Score").substr(6));
    EXPECT_GT(partway, 0);
    EXPECT_LT(partway, 120);
    EXPECT_EQ(Status(), "Counting the score up");
    Tap("Tally", 1);  // while it counts: the count goes on, it does not restart
    EXPECT_EQ(Status(), "Still counting");
    EXPECT_GT(std::stoi(Text("UiText.Score").substr(6)), partway);
    Frames(70);  // a step a frame at most: 60 steps of 2
    EXPECT_EQ(Text("UiText.Score"), "SCORE 120");
    EXPECT_EQ(Status(), "Tally done: 120 reported to its element");
    Tap("Replay", 10);
    // At one step of 2 a frame at most, ten frames bring a fresh count to about 20, far from the
    // 120 that would remain if the replay had not restarted.
    EXPECT_LT(std::stoi(Text("UiText.Score").substr(6)), 120) << "the replay starts from 0";
    Frames(70);
    EXPECT_EQ(Text("UiText.Score"), "SCORE 120");
}

TEST_F(CountersScreenTest, EachBarShowsItsValueAndTheEasedOneTakesASecondToGetThere) {
    struct Bar {
        const char* name;
        float start;
        bool eased;
    };
    // Both bars go through the same steps; `eased` decides how long to wait. Slider runs 50%, 75%,
    // 100%, 0% and Lite 25%, 50%, 100%, 0%.
    for (const Bar bar : {Bar{"Slider", 0.5f, true}, Bar{"Lite", 0.25f, false}}) {
        SCOPED_TRACE(bar.name);
        const std::string n = bar.name;
        EXPECT_NEAR(Fill(n), bar.start, 0.01f);
        // The cast truncates, which is harmless here: 0.25, 0.5 and 0.75 are exact in binary, so
        // 0.25 * 100 is 25 and never 24.
        EXPECT_EQ(Text("UiText." + n + "Value"), std::to_string(int(bar.start * 100)) + "%");
        // Six frames are a tenth of a second: the eased bar must still be between start and
        // target, while the other must already have arrived.
        Tap(n + "Add", 6);
        const float target = bar.start + 0.25f;
        if (bar.eased) {
            EXPECT_GT(Fill(n), bar.start + 0.01f);
            EXPECT_LT(Fill(n), target - 0.01f) << "eases, does not jump";
            // With the six frames above this makes 66, or 1.1 seconds at 60 a second, just past
            // the second the easing takes.
            Frames(60);
        }
        EXPECT_NEAR(Fill(n), target, 0.01f);
        EXPECT_EQ(Text("UiText." + n + "Value"), std::to_string(int(target * 100)) + "%");
        // The eased bar gets 70 frames for its full second; one frame is enough for the bar that
        // jumps.
        Tap(n + "Fill", bar.eased ? 70 : 1);
        Tap(n + "Add", bar.eased ? 70 : 1);  // already full: stays full
        EXPECT_NEAR(Fill(n), 1.0f, 0.01f);
        EXPECT_EQ(Text("UiText." + n + "Value"), "100%");
        Tap(n + "Empty", bar.eased ? 70 : 1);
        EXPECT_NEAR(Fill(n), 0.0f, 0.01f);
        EXPECT_EQ(Text("UiText." + n + "Value"), "0%");
    }
}

}  // namespace
