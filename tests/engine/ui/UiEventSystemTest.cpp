// The UI pointer module: which object a point hits (draw order, transparent
// images, alpha groups that let the pointer through, click blockers, plain
// containers, world space), the event sequence of a press, and drags.
#include "engine/ui/UiEventSystem.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/text/RichTextParser.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::PixelRect;
using engine::UiImage;

// One row of the hit table. The hit and the receiver are kept apart because the object under the
// point need not be the one that handles the events. `name` also becomes the suffix of the test's
// name, so it has to be unique and made of letters and digits.
struct HitCase {
    const char* name;
    float x, y;
    const char* hit;       // the topmost target
    const char* receiver;  // who gets the events
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// HitCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

// One scene with a region per rule (screen 400 x 300):
//   Back         a full-screen image, the bottom of everything
//   Button       (20, 20) 100 x 50 with a label child over its left half
//   Ghost        an alpha-0 image over the button "Under" at (150, 20)
//   Glass        a group that lets the pointer through, holding an image over "Below"
//   OffGlass     the same group disabled: its image "Solid" catches the pointer
//   Faded        a group at alpha 0 that blocks: its image still catches the pointer
//   Container    a plain full-screen rectangle drawn last: never a target
//   World        a world-space canvas whose image sits where screen (300, 175) is
//   Asleep       an inactive image at (20, 230)
class HitTesting : public uitest::UiTest, public ::testing::WithParamInterface<HitCase> {
  protected:
    // The order of creation is part of the set-up: a sibling created later lies over an earlier
    // one, so moving a line here can change which object wins a case.
    void SetUp() override {
        Rect("Back", {0, 0, 400, 300}).AddComponent<UiImage>();
        auto& button = Rect("Button", {20, 20, 100, 50});
        button.AddComponent<UiImage>();
        button.AddComponent<Button>();
        // Child positions count from the parent's corner, so the label covers x 20..70 and y
        // 20..70 on the screen. The point (30, 30) finds the label and (100, 30) only the button.
        Rect("Label", {0, 0, 50, 50}, &button).AddComponent<engine::UiText>().SetText("Go");

        // It has a Button but no image. "Below" is built the same way and is expected as a hit, so
        // a button is a target without a graphic of its own.
        Rect("Under", {150, 20, 100, 50}).AddComponent<Button>();
        // Ghost is a sibling of Under, not its child, so it must keep the events it catches
        // instead of handing them to the button beneath.
        Rect("Ghost", {150, 20, 100, 50}).AddComponent<UiImage>().SetColor({1, 1, 1, 0});

        Rect("Below", {260, 20, 100, 50}).AddComponent<Button>();
        auto& glass = Rect("Glass", {260, 20, 100, 50});
        glass.AddComponent<CanvasGroup>().SetBlocksPointer(false);
        // The pane fills the group, so (300, 40) lies over both Pane and Below, and only the
        // group's setting decides between them.
        Rect("Pane", {0, 0, 100, 50}, &glass).AddComponent<UiImage>();

        auto& offGlass = Rect("OffGlass", {20, 150, 100, 50});
        auto& off = offGlass.AddComponent<CanvasGroup>();
        off.SetBlocksPointer(false);
        // If the disabled group still counted, the point (70, 170) would fall through Solid to
        // Back.
        off.SetEnabled(false);
        Rect("Solid", {0, 0, 100, 50}, &offGlass).AddComponent<UiImage>();

        auto& faded = Rect("Faded", {150, 150, 100, 50});
        faded.AddComponent<CanvasGroup>().SetAlpha(0);
        Rect("FadedImage", {0, 0, 100, 50}, &faded).AddComponent<UiImage>();

        // With no graphic it must stay invisible to the hit test. Were a bare rectangle a target,
        // it would cover Back at (380, 280).
        Stretched("Container");

        auto& world = eng.GetScene().CreateObject("World");
        world.AddComponent<engine::Canvas>().SetMode(engine::Canvas::RenderMode::WorldSpace);
        world.SetLocalPosition({300, 175, 0});
        // Around the canvas position (300, 175) this spans x 290..310 and y 165..185. If world
        // units were taken for screen pixels, the image would be hit there instead of Back.
        Rect("WorldImage", {-10, -10, 20, 20}, &world).AddComponent<UiImage>();

        auto& asleep = Rect("Asleep", {20, 230, 100, 50});
        asleep.AddComponent<UiImage>();
        asleep.SetActive(false);
        Load();
    }
};

// The hit test is asked straight after Load, with no frame run in between. The receiver is then
// looked up from the hit object: Label leads to its parent Button, while an image with no button
// above it is its own receiver.
TEST_P(HitTesting, TopmostTargetInDrawOrder) {
    const HitCase& c = GetParam();
    engine::GameObject* hit = ui.HitTest({c.x, c.y});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), c.hit);
    EXPECT_EQ(engine::UiEventSystem::EventReceiver(hit)->Name(), c.receiver);
}

// The edge case uses the button's far corner: 20 + 100 = 120 and 20 + 50 = 70. A rectangle holds
// its left and bottom edges but not its right and top ones, so that point belongs to Back.
INSTANTIATE_TEST_SUITE_P(
    Rules, HitTesting,
    ::testing::Values(HitCase{"ChildOverItsParent", 30, 30, "Label", "Button"},
                      HitCase{"ParentOutsideTheChild", 100, 30, "Button", "Button"},
                      HitCase{"TransparentImageStillCatches", 200, 40, "Ghost", "Ghost"},
                      HitCase{"GroupWithoutBlocksPointerLetsThrough", 300, 40, "Below", "Below"},
                      HitCase{"DisabledGroupHasNoEffect", 70, 170, "Solid", "Solid"},
                      HitCase{"AlphaZeroGroupStillBlocks", 200, 170, "FadedImage", "FadedImage"},
                      HitCase{"EmptyContainerIsNoTarget", 380, 280, "Back", "Back"},
                      HitCase{"WorldSpaceTakesNoPart", 300, 175, "Back", "Back"},
                      HitCase{"InactiveTakesNoPart", 70, 250, "Back", "Back"},
                      HitCase{"RightAndTopEdgesAreOutside", 120, 70, "Back", "Back"}),
    [](const auto& param) { return std::string(param.param.name); });

class PointerSequence : public uitest::UiTest {
  protected:
    // The events but the drags (a moving press drags every frame it moves).
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& e : log)
            if (e.rfind("Drag", 0) != 0) out.push_back(e);
        return out;
    }
    void SetUp() override {
        auto& o = Rect("Play", {100, 100, 100, 50});
        o.AddComponent<UiImage>();
        button = &o.AddComponent<Button>();
        // The recorder must come after the button: the test that destroys the object during the
        // click relies on the button being served first.
        o.AddComponent<uitest::EventRecorder>(&log);
        // Tests that add their own click listener do so after this one, so the count has already
        // gone up when theirs runs.
        button->OnClick().Add([this] { ++clicks; });
        Load();
    }
    Button* button = nullptr;
    std::vector<std::string> log;
    int clicks = 0;
};

// The release comes from a touch, so the finger is nowhere afterwards. That is why Exit follows
// Click and the button ends Normal, not Highlighted.
TEST_F(PointerSequence, PressDragOffDragBackReleaseClicksAfterUp) {
    Down(150, 125);
    EXPECT_EQ(button->CurrentLook(), Button::Look::Pressed);
    Move(10, 10);  // off
    EXPECT_EQ(button->CurrentLook(), Button::Look::Normal);
    Move(160, 120);  // back
    EXPECT_EQ(button->CurrentLook(), Button::Look::Pressed);
    Up();
    EXPECT_EQ(button->CurrentLook(), Button::Look::Normal);
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"Enter Play", "Down Play", "Exit Play", "Enter Play",
                                        "Up Play", "Click Play", "Exit Play"}));
    EXPECT_EQ(log.size() - Events().size(), 2u);  // a drag for each move
    EXPECT_EQ(clicks, 1);
}

// Up goes to the object that was pressed although the finger has left it. Exit was already sent by
// the move, so the release does not send it again.
TEST_F(PointerSequence, ReleaseOutsideSendsUpButNoClick) {
    Down(150, 125);
    Move(10, 10);
    Up();
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"Enter Play", "Down Play", "Exit Play", "Up Play"}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->CurrentLook(), Button::Look::Normal);
}

TEST_F(PointerSequence, PressBeganElsewhereDoesNotClickWhenReleasedOver) {
    Down(10, 10);
    Move(150, 125);
    Up();
    // This compares the whole log, drags included: a press that began on empty screen must not
    // drag Play either.
    EXPECT_EQ(log, (std::vector<std::string>{"Enter Play", "Exit Play"}));
    EXPECT_EQ(clicks, 0);
}

// The events are pushed by hand because the fixture's helpers send touches. Unlike a finger, the
// mouse keeps its place after the release, so Exit comes only once it moves away.
TEST_F(PointerSequence, MouseStaysOverAfterReleaseAndHovers) {
    input.Push({engine::InputEvent::Type::MouseMove, {150, 125}, 0, {}});
    Frame();
    EXPECT_EQ(button->CurrentLook(), Button::Look::Highlighted);
    input.Push({engine::InputEvent::Type::MouseDown, {150, 125}, 0, {}});
    Frame();
    input.Push({engine::InputEvent::Type::MouseUp, {150, 125}, 0, {}});
    Frame();
    EXPECT_EQ(button->CurrentLook(), Button::Look::Highlighted);
    input.Push({engine::InputEvent::Type::MouseMove, {10, 10}, 0, {}});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Enter Play", "Down Play", "Up Play", "Click Play",
                                             "Exit Play"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerSequence, ClickBlockerSwallowsUntilDeactivated) {
    // Created after Play and stretched over the screen, it lies on top. The log stays empty under
    // it, so not even Enter reaches the button.
    auto& blocker = Stretched("Blocker");
    blocker.AddComponent<UiImage>().SetColor({0, 0, 0, 0});
    Tap(150, 125);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(log.empty());
    blocker.SetActive(false);
    Tap(150, 125);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerSequence, HandlerThatDestroysItsObjectEndsTheSequenceQuietly) {
    // The button goes away with its object, so nothing after the first tap may use `button`. The
    // second tap finds empty screen.
    button->OnClick().Add([this] { eng.GetScene().Destroy(button->Object()); });
    Tap(150, 125);
    EXPECT_EQ(clicks, 1);
    // The recorder after the button was destroyed with it: it gets neither the click nor
    // the exit.
    EXPECT_EQ(log, (std::vector<std::string>{"Enter Play", "Down Play", "Up Play"}));
    Tap(150, 125);
    EXPECT_EQ(ui.Hovered(), nullptr);
    EXPECT_EQ(clicks, 1);
}

// Every finger presses for itself: a tap belongs to the finger that pressed, whatever other
// fingers rest, lift or are cancelled meanwhile (one event per frame; Play is at 100..200 x
// 100..150, (10, 10) is empty screen).
struct UiFingerStep {
    // Lifts and cancels in the table give no position and so carry (0, 0), which is outside Play.
    // A tap that still counts shows that the finger's last known position decides, not the one in
    // the lift event.
    char what;  // d down, m move, u up, c cancelled
    int finger;
    float x = 0, y = 0;
};

struct UiFingersCase {
    const char* name;
    std::vector<UiFingerStep> steps;
    // Clicks expected from the steps alone, before the closing tap that the test adds.
    int clicks;
};

void PrintTo(const UiFingersCase& c, std::ostream* os) {
    *os << c.name;
}

class Fingers : public PointerSequence, public ::testing::WithParamInterface<UiFingersCase> {};

TEST_P(Fingers, EachPressBelongsToItsFinger) {
    using T = engine::InputEvent::Type;
    for (const UiFingerStep& s : GetParam().steps) {
        // A letter other than d, m or u ends up as a cancel, so a typing slip in the table does
        // not show as an error.
        const T type = s.what == 'd'   ? T::TouchDown
                       : s.what == 'm' ? T::TouchMove
                       : s.what == 'u' ? T::TouchUp
                                       : T::TouchCancel;
        input.Push({type, {s.x, s.y}, s.finger, {}});
        Frame();
    }
    // One frame without input, so the checks see the state that lasts after the final lift.
    Frame();
    EXPECT_EQ(clicks, GetParam().clicks);
    EXPECT_EQ(button->CurrentLook(), Button::Look::Normal) << "no press left holding it";
    EXPECT_EQ(ui.Hovered(), nullptr) << "lifted fingers are nowhere";
    EXPECT_EQ(ui.Pressed(), nullptr);
    // This tap uses finger 0, which the cases use too, so a press left behind for that finger
    // would show here as a lost click.
    Tap(150, 125);
    EXPECT_EQ(clicks, GetParam().clicks + 1) << "the next tap is never lost";
}

// Fingers 0 to 10 rest at x 10..20, y 10, clear of Play. Finger 11 taps the button while they are
// down, then they lift in reverse order: 11 + 1 + 1 + 11 = 24 steps.
std::vector<UiFingerStep> ElevenRestingThenATap() {
    std::vector<UiFingerStep> steps;
    steps.reserve(24);
    for (int f = 0; f < 11; ++f) steps.push_back({'d', f, 10.0f + static_cast<float>(f), 10});
    steps.push_back({'d', 11, 150, 125});
    steps.push_back({'u', 11});
    for (int f = 10; f >= 0; --f) steps.push_back({'u', f});
    return steps;
}

// In PressSlidOffByItsFingerClicksNothing both fingers press Play, then finger 0 slides away and
// lifts while finger 1 is still on the button. One position shared by all fingers could take that
// lift for a click. In AnotherFingerLiftingOverTheButtonIsNotTheTap both slide off and only finger
// 0 returns, so finger 1's lift gives nothing and finger 0's gives the one click.
INSTANTIATE_TEST_SUITE_P(
    Cases, Fingers,
    ::testing::Values(
        UiFingersCase{"SecondFingerTapsWhileTheFirstRests",
                      {{'d', 0, 10, 10}, {'d', 1, 150, 125}, {'u', 1}, {'u', 0}},
                      1},
        UiFingersCase{"RestingFingerLiftsFirst",
                      {{'d', 0, 10, 10}, {'d', 1, 150, 125}, {'u', 0}, {'u', 1}},
                      1},
        UiFingersCase{"PressingFingerLiftsFirst",
                      {{'d', 0, 150, 125}, {'d', 1, 10, 10}, {'u', 0}, {'u', 1}},
                      1},
        UiFingersCase{"PressingFingerLiftsLast",
                      {{'d', 0, 150, 125}, {'d', 1, 10, 10}, {'u', 1}, {'u', 0}},
                      1},
        UiFingersCase{"TwoFingersOnTheButtonTapTwice",
                      {{'d', 0, 150, 125}, {'d', 1, 160, 120}, {'u', 1}, {'u', 0}},
                      2},
        UiFingersCase{"AnotherFingerLiftingOverTheButtonIsNotTheTap",
                      {{'d', 0, 150, 125},
                       {'m', 0, 10, 10},
                       {'d', 1, 150, 125},
                       {'m', 1, 10, 10},
                       {'m', 0, 150, 125},
                       {'u', 1},
                       {'u', 0}},
                      1},
        UiFingersCase{"CancelledPressClicksNothing", {{'d', 0, 150, 125}, {'c', 0}}, 0},
        UiFingersCase{"OtherFingerCancelledLeavesTheTap",
                      {{'d', 0, 150, 125}, {'d', 1, 10, 10}, {'c', 1}, {'u', 0}},
                      1},
        UiFingersCase{"PressSlidOffByItsFingerClicksNothing",
                      {{'d', 0, 150, 125},
                       {'d', 1, 155, 125},
                       {'m', 0, 10, 10},
                       {'u', 0},
                       {'m', 1, 10, 10},
                       {'u', 1}},
                      0},
        UiFingersCase{"ElevenRestingFingersBlockNothing", ElevenRestingThenATap(), 1}),
    [](const auto& param) { return std::string(param.param.name); });

class SliderDrag : public uitest::UiTest {};

// The value follows x along the track: (150 - 100) / 200 of the range 0..10 is 2.5, and x 250
// gives 7.5. At 399 the result would be 14.95, so it is held at 10.
TEST_F(SliderDrag, PressJumpsAndDragFollowsWithinTheRange) {
    auto& o = Rect("Volume", {100, 100, 200, 20});
    o.AddComponent<UiImage>();
    auto& slider = o.AddComponent<engine::Slider>();
    slider.SetRange(0, 10);
    std::vector<float> changes;
    slider.OnValueChanged().Add([&](float v) { changes.push_back(v); });
    Load();
    Down(150, 110);
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    Move(250, 300);  // off the slider vertically: a drag still follows x
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
    Move(399, 110);
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    Up();
    // Were the slider still held, this would set it to 0 and add a fourth change.
    Move(100, 110);  // not pressed any more
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 7.5f, 10}));
}

// The press lies 5 percent along the track and the drag ends at 95 percent, so a slider that
// reacted to either would leave its starting value.
TEST_F(SliderDrag, NonInteractableSliderKeepsItsValue) {
    auto& o = Rect("Volume", {100, 100, 200, 20});
    o.AddComponent<UiImage>();
    auto& slider = o.AddComponent<engine::Slider>();
    slider.SetValue(0.5f);
    slider.SetInteractable(false);
    Load();
    Down(110, 110);
    Move(290, 110);
    Up();
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
}

class TextEntry : public uitest::UiTest {};

TEST_F(TextEntry, ClickFocusesTypingEditsReturnSubmitsPressElsewhereEnds) {
    auto& o = Rect("Input.ConsoleCommand", {50, 50, 300, 40});
    o.AddComponent<UiImage>();
    auto& field = o.AddComponent<engine::InputField>();
    // The test never passes this text to the field; the field shows its content in the child by
    // itself.
    auto& shown = Rect("Text", {0, 0, 300, 40}, &o).AddComponent<engine::UiText>();
    std::vector<std::string> submitted;
    field.OnSubmit().Add([&](const std::string& t) { submitted.push_back(t); });
    Load();
    input.Push({engine::InputEvent::Type::TextInput, {}, 0, "ignored"});
    Frame();
    EXPECT_EQ(field.GetText(), "");  // not focused yet
    Tap(100, 70);
    EXPECT_TRUE(field.Focused());
    input.Push({engine::InputEvent::Type::TextInput, {}, 0, "h\u00e9"});
    // Both events arrive in one frame and are joined in order. The line break is dropped and does
    // not submit: the list checked below holds just the entry sent by the Return key.
    input.Push({engine::InputEvent::Type::TextInput, {}, 0, "llo\n"});
    Frame();
    EXPECT_EQ(field.GetText(), "h\u00e9llo");
    EXPECT_EQ(shown.GetText().rfind("h\u00e9llo", 0), 0u);  // with the caret when it shows
    // Press and release fall in the same frame, and a second frame follows, yet only the final "o"
    // may go.
    input.Push({engine::InputEvent::Type::KeyDown, {}, 0, "Backspace"});
    input.Push({engine::InputEvent::Type::KeyUp, {}, 0, "Backspace"});
    Frame();
    Frame();
    EXPECT_EQ(field.GetText(), "h\u00e9ll");
    input.Push({engine::InputEvent::Type::KeyDown, {}, 0, "Return"});
    Frame();
    EXPECT_EQ(submitted, (std::vector<std::string>{"h\u00e9ll"}));
    EXPECT_FALSE(field.Focused());
    // An exact comparison works here because the caret is gone with the focus. Submitting leaves
    // the text in the field.
    EXPECT_EQ(shown.GetText(), "h\u00e9ll");

    Tap(100, 70);
    EXPECT_TRUE(field.Focused());
    // No object lies at this point, so a press on empty screen is enough to end the focus.
    Tap(10, 10);  // elsewhere
    EXPECT_FALSE(field.Focused());
    field.Clear();
    EXPECT_EQ(field.GetText(), "");
}

TEST_F(TextEntry, TypedMarkupShowsLiterallyAndRejectedCharactersNeverEnter) {
    auto& o = Rect("Input.ConsoleCommand", {50, 50, 300, 40});
    o.AddComponent<UiImage>();
    auto& field = o.AddComponent<engine::InputField>();
    auto& shown = Rect("Text", {0, 0, 300, 40}, &o).AddComponent<engine::UiText>();
    field.SetRejectedCharacters("`");
    Load();
    Tap(100, 70);
    // Both backticks are removed while the characters around them stay: one rejected character
    // does not discard the whole input event.
    input.Push({engine::InputEvent::Type::TextInput, {}, 0, "`a<sprite=\"x\" index=0>`\u00e9"});
    Frame();
    EXPECT_EQ(field.GetText(), "a<sprite=\"x\" index=0>\u00e9");
    // The shown string is parsed as rich text, so the typed tag must come out as plain characters
    // and not as a sprite run. Only the start is compared, since a caret may follow the text.
    const auto runs = engine::text::ParseRichText(shown.GetText());
    for (const auto& run : runs) EXPECT_NE(run.kind, engine::text::RichRun::Kind::Sprite);
    EXPECT_EQ(engine::text::PlainText(runs).rfind(field.GetText(), 0), 0u);
    field.SetText("b`");  // set text is taken as it is
    EXPECT_EQ(field.GetText(), "b`");
}

}  // namespace
