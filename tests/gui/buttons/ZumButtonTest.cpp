/*
 * Checks Gui::ZumButton in two ways: by calling its pointer handlers directly, and by pushing
 * touches through an input system and a UI event system that call them in turn. Journal components
 * on the button's own object note the looks they are told, a sound log collects clip names, and
 * plain counters show which click action ran. The tests compare those records with the button's
 * own state, since look, state and last interaction can differ. Both fixtures attach the click
 * counter and then load the scene in SetUp, so their test bodies start with a running button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiGraphic.h"
#include "gui/buttons/ZumButton.h"
#include "support/GuiFakes.h"
#include "support/HookRecorder.h"

using Gui::BtnInteractionState;
using Gui::BtnState;
using Gui::ZumButton;

namespace {

/// The look a button shows: the last state an additional effect was told.
class LookJournal : public engine::Component, public Gui::IZumBtnAdditionalEffects {
    VANTLE_COMPONENT(LookJournal)
  public:
    std::vector<std::string> looks;
    // An empty journal gives "" because back() on an empty vector is undefined; "" equals none of
    // the four looks, so an expectation on a look then simply fails.
    std::string Last() const { return looks.empty() ? "" : looks.back(); }
    void ApplyNormalState() override { looks.push_back("normal"); }
    void ApplyPressedState() override { looks.push_back("pressed"); }
    void ApplySelectedState() override { looks.push_back("selected"); }
    void ApplyLockedState() override { looks.push_back("locked"); }
};

class ZumButtonTest : public testing_support::EngineTest {
  protected:
    // Members initialise in declaration order, so this object has to stand before the journal and
    // the button that are added to it.
    engine::GameObject& object = scene.CreateObject("ZumButton.Play");
    LookJournal& look = object.AddComponent<LookJournal>();
    ZumButton& button = object.AddComponent<ZumButton>();
    testing_support::SoundLog sounds{engine};
    int clicks = 0;
    engine::PointerEventData ev;

    // Runs after the members have built the object, so the journal is already attached when
    // loading starts the button. The callback's return value is dropped on purpose, as the counter
    // stays attached for the whole test.
    void SetUp() override {
        (void)button.onClick.Add([this] { ++clicks; });
        scene.Load();
    }

  public:  // the step table below names these
    // These must be public: a TEST_F body belongs to a class derived from the fixture, and C++
    // lets it form &ZumButtonTest::Down for a protected member only when named through the derived
    // class. They share one signature so that a single pointer type fits the table.
    void Down() { button.OnPointerDown(ev); }
    void Up() { button.OnPointerUp(ev); }
    void Enter() { button.OnPointerEnter(ev); }
    void Exit() { button.OnPointerExit(ev); }
    void Click() { button.OnPointerClick(ev); }

  protected:
    int PressSounds() const { return sounds.Count(Gui::GuiSounds::BUTTON_ON_PRESSED); }
    int ClickSounds() const { return sounds.Count(Gui::GuiSounds::BUTTON_ON_CLICK); }
};

// Pins the values before any event. The last interaction reads onPointerUp although no pointer has
// touched the button yet.
TEST_F(ZumButtonTest, StartsNormalInteractableWithPointerUpAsLastInteraction) {
    EXPECT_EQ(button.CurrentState(), BtnState::normal);
    EXPECT_TRUE(button.Interactable());
    EXPECT_EQ(button.LastInteractionState(), BtnInteractionState::onPointerUp);
    // Asserted rather than expected, because the next line dereferences it.
    ASSERT_TRUE(button.canvasGroup) << "an alpha group is added when the object has none";
    EXPECT_FALSE(button.canvasGroup->Enabled()) << "only a non-interactable button uses it";
}

// Press, drag off, drag back, release, in the order the canvas delivers them, a frame apart.
TEST_F(ZumButtonTest, PressDragOffDragBackAndReleaseShowsPressedNormalPressedNormalThenClicks) {
    // Look and state are separate columns because they part while the pointer is dragged off: the
    // button looks normal but still counts as pressed.
    struct Step {
        void (ZumButtonTest::*event)();
        const char* look;
        BtnState state;
    };
    // Only the last row brings the state back to normal. In the second, Exit changes the look
    // alone, which is what lets Enter in the third show pressed again without a new press.
    const Step steps[] = {
        {&ZumButtonTest::Down, "pressed", BtnState::pressed},
        {&ZumButtonTest::Exit, "normal", BtnState::pressed},
        {&ZumButtonTest::Enter, "pressed", BtnState::pressed},
        {&ZumButtonTest::Up, "normal", BtnState::normal},
    };
    for (const Step& s : steps) {
        (this->*s.event)();
        Frames(1);
        EXPECT_EQ(look.Last(), s.look);
        EXPECT_EQ(button.CurrentState(), s.state);
        // Holds for the Up row too: a release by itself runs no click action.
        EXPECT_EQ(clicks, 0);
    }
    Click();  // the click follows the release over the button and finds it normal
    EXPECT_EQ(clicks, 1);
    // Pressed was shown twice, on Down and on Enter, yet only Down makes a sound.
    EXPECT_EQ(PressSounds(), 1);
    EXPECT_EQ(ClickSounds(), 1);
    EXPECT_EQ(sounds.clips.back(), Gui::GuiSounds::BUTTON_ON_CLICK);
    EXPECT_EQ(button.LastInteractionState(), BtnInteractionState::onPointerClick);
}

// Enter, Exit and Up act only on a pressed button. The empty journal is the evidence for Up, since
// onPointerUp is also the starting value of the last interaction.
TEST_F(ZumButtonTest, EnterExitAndUpDoNothingUnlessPressed) {
    Enter();
    Exit();
    Up();
    EXPECT_TRUE(look.looks.empty());
    EXPECT_EQ(button.LastInteractionState(), BtnInteractionState::onPointerUp);
    Down();
    Exit();
    EXPECT_EQ(button.CurrentState(), BtnState::pressed) << "released outside: still pressed";
    Down();  // a second press over it is allowed while pressed
    // One sound for each of the two Down calls, with no release between them.
    EXPECT_EQ(PressSounds(), 2);
}

// Selected blocks a press altogether, while a click still gets its sound but reaches no action.
// Passing false afterwards leads back to normal.
TEST_F(ZumButtonTest, AClickOnASelectedButtonPlaysTheSoundAndRunsNothing) {
    button.ApplySelectedState(true);
    EXPECT_EQ(look.Last(), "selected");
    EXPECT_EQ(button.LastInteractionState(), BtnInteractionState::forceSelected);
    Down();  // no press while selected
    EXPECT_EQ(PressSounds(), 0);
    Click();
    EXPECT_EQ(ClickSounds(), 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.LastInteractionState(), BtnInteractionState::forceSelected)
        << "a selected click is not recorded";
    button.ApplySelectedState(false);
    EXPECT_EQ(button.CurrentState(), BtnState::normal);
}

// While locked, the action handed to ApplyLockedState stands in for onClick. After ResetState the
// same click goes to onClick again, so each counter ends at 1.
TEST_F(ZumButtonTest, AClickOnALockedButtonRunsOnlyTheLockedAction) {
    int lockedClicks = 0;
    button.ApplyLockedState([&] { ++lockedClicks; });
    EXPECT_EQ(look.Last(), "locked");
    Click();
    EXPECT_EQ(ClickSounds(), 1);
    EXPECT_EQ(lockedClicks, 1);
    EXPECT_EQ(clicks, 0);
    // A locked click is recorded as an interaction, unlike a click on a selected button.
    EXPECT_EQ(button.LastInteractionState(), BtnInteractionState::onPointerClick);
    button.ResetState();
    Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(lockedClicks, 1);
}

// What a click does follows the state and not the look: the effects hear nothing, yet the button
// is locked and runs the locked action.
TEST_F(ZumButtonTest, LockingWithoutChangingTheLookKeepsTheLook) {
    int lockedClicks = 0;
    button.ApplyLockedStateWithoutChangeBtnGui([&] { ++lockedClicks; });
    EXPECT_TRUE(look.looks.empty());
    EXPECT_EQ(button.CurrentState(), BtnState::locked);
    EXPECT_EQ(button.LastInteractionState(), BtnInteractionState::forceLockedWithoutChangeBtnGui);
    Click();
    EXPECT_EQ(lockedClicks, 1);
}

TEST_F(ZumButtonTest, ANonInteractableButtonIgnoresEverythingButStoresTheLockedAction) {
    button.SetInteractable(false);
    // The alpha group is switched on only to dim the button, here to 0.25; becoming interactable
    // again switches it off and restores an alpha of 1.
    EXPECT_TRUE(button.canvasGroup->Enabled());
    EXPECT_FLOAT_EQ(button.canvasGroup->Alpha(), 0.25f);
    int lockedClicks = 0;
    // The state change is refused but the action is kept, so a later call has something to
    // replace.
    button.ApplyLockedState([&] { ++lockedClicks; });
    button.ApplySelectedState(true);
    button.ResetState();
    Down();
    Click();
    EXPECT_TRUE(look.looks.empty());
    EXPECT_EQ(button.CurrentState(), BtnState::normal);
    EXPECT_TRUE(sounds.clips.empty());
    EXPECT_EQ(clicks, 0);

    button.SetInteractable(true);
    EXPECT_FALSE(button.canvasGroup->Enabled());
    EXPECT_EQ(button.canvasGroup->Alpha(), 1);
    // The null action replaces the one stored while non-interactable. The button is now really
    // locked, so the click has to cope with an empty action and leaves both counters at 0.
    button.ApplyLockedStateWithoutChangeBtnGui(nullptr);
    Click();
    EXPECT_EQ(lockedClicks, 0) << "replaced by the later call";
}

TEST_F(ZumButtonTest, ClickSoundsCanBeSwitchedOffOrReplaced) {
    // The switch silences the press as well as the click, hence no clips at all after the full
    // sequence; the click action still runs.
    button.ClickSoundEnabled = false;
    Down();
    Up();
    Click();
    EXPECT_TRUE(sounds.clips.empty());
    EXPECT_EQ(clicks, 1);
    button.ClickSoundEnabled = true;
    int custom = 0;
    // A custom sound action takes the place of the default clip, so the log stays without a click
    // sound.
    button.ClickSoundOnClickAction = [&] { ++custom; };
    Click();
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(ClickSounds(), 0);
}

// This overload runs the list it is given in place of the button's own onClick, not in addition to
// it.
TEST_F(ZumButtonTest, AClickWithAnotherListRunsThatListInstead) {
    engine::CallbackList<> other;
    int otherClicks = 0;
    (void)other.Add([&] { ++otherClicks; });
    button.OnPointerClick(other);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(clicks, 0);
}

// Deactivation ends a press and tells the effects about it. Only pressed is undone this way:
// selected is set here while the object is inactive and survives being activated and deactivated
// again.
TEST_F(ZumButtonTest, DeactivatingAPressedButtonMakesItNormal) {
    Down();
    object.SetActive(false);
    EXPECT_EQ(button.CurrentState(), BtnState::normal);
    EXPECT_EQ(look.Last(), "normal");
    button.ApplySelectedState(true);
    object.SetActive(true);
    object.SetActive(false);
    EXPECT_EQ(button.CurrentState(), BtnState::selected) << "other states persist";
}

// The first StateJournal acts as the main effect. It is told once in that role and once more among
// the additional effects, which gives two "main:pressed" entries before the single
// "extra:pressed". The click reaches the main effect only, and onClick must still run exactly
// once.
TEST(ZumButtonEffects, TheMainEffectRunsTheClickAndHearsEachStateTwice) {
    engine::Engine engine;
    testing_support::SoundLog sounds{engine};
    std::vector<std::string> journal;
    auto& o = engine.GetScene().CreateObject("ZumButton.Ok");
    auto& main = o.AddComponent<testing_support::StateJournal>();
    main.journal = &journal;
    main.label = "main";
    auto& extra = o.AddComponent<testing_support::StateJournal>();
    extra.journal = &journal;
    extra.label = "extra";
    auto& button = o.AddComponent<ZumButton>();
    engine.GetScene().Load();
    int clicks = 0;
    (void)button.onClick.Add([&] { ++clicks; });
    button.OnPointerDown({});
    EXPECT_EQ(journal, (std::vector<std::string>{"main:pressed", "main:pressed", "extra:pressed"}));
    button.OnPointerUp({});
    // The type is spelled out because OnPointerClick also accepts a callback list, so bare braces
    // would not say which overload is meant.
    button.OnPointerClick(engine::PointerEventData{});
    EXPECT_EQ(main.clicks, 1);
    EXPECT_EQ(extra.clicks, 0);
    EXPECT_EQ(clicks, 1);
}

}  // namespace

// --- through the canvas's pointer events, a frame per input step -------------------------

namespace {

using Type = engine::InputEvent::Type;

// No handler is called by hand here: a touch is queued, and during the next frame the event system
// finds the button under it and calls the handlers. This covers the order of delivery that the
// direct tests take for granted.
class ZumButtonPointerTest : public testing_support::EngineTest {
  protected:
    engine::InputSystem input{engine};
    engine::UiEventSystem events{engine};
    engine::GameObject& object = scene.CreateObject("ZumButton.Play");
    LookJournal& look = object.AddComponent<LookJournal>();
    ZumButton& button = object.AddComponent<ZumButton>();
    testing_support::SoundLog sounds{engine};
    int clicks = 0;

    void SetUp() override {
        // Centred on (540, 960), this size covers x from 440 to 640 and y from 910 to 1010, which
        // decides the touch points that hit it.
        object.AddComponent<engine::RectTransform>().SetSizeDelta({200, 100});  // screen centre
        (void)button.onClick.Add([this] { ++clicks; });
        scene.Load();
    }
    // Runs a frame after each event so that it has been delivered before the caller checks
    // anything.
    void Touch(Type type, engine::Vec2 at) {
        input.Push({type, at, 0, {}});
        Frames(1);
    }
};

TEST_F(ZumButtonPointerTest, PressDragOffDragBackReleaseLooksPressedNormalPressedNormalAndClicks) {
    // The second point lies 440 above the centre, well beyond the half height of 50.
    const engine::Vec2 on{540, 960}, off{540, 1400};
    Touch(Type::TouchDown, on);
    EXPECT_EQ(look.Last(), "pressed");
    Touch(Type::TouchMove, off);
    EXPECT_EQ(look.Last(), "normal");
    EXPECT_EQ(button.CurrentState(), BtnState::pressed);
    Touch(Type::TouchMove, on);
    EXPECT_EQ(look.Last(), "pressed");
    EXPECT_EQ(clicks, 0);
    Touch(Type::TouchUp, on);
    EXPECT_EQ(look.Last(), "normal");
    EXPECT_EQ(button.CurrentState(), BtnState::normal);
    EXPECT_EQ(clicks, 1);
    // Dragging back on adds no second press sound. The names are written as literals, so changing
    // the clip constants also fails this test.
    EXPECT_EQ(sounds.clips, (std::vector<std::string>{"guiButtonOnPressed", "guiButtonOnClick"}));
}

// With direct calls, a press followed by Exit stays pressed. Here the event system also sends the
// release to the pressed button, although the touch ends at (100, 100), so the state returns to
// normal without a click.
TEST_F(ZumButtonPointerTest, ReleasingOffTheButtonDoesNotClickAndLeavesItNormal) {
    Touch(Type::TouchDown, {540, 960});
    Touch(Type::TouchMove, {100, 100});
    Touch(Type::TouchUp, {100, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.CurrentState(), BtnState::normal) << "the release still reaches it";
    EXPECT_EQ(sounds.Count(Gui::GuiSounds::BUTTON_ON_CLICK), 0);
}

}  // namespace

namespace {

// The second button is centred 400 below the first, so touches at y = 960 - 400 = 560 hit it. One
// click on each counter shows that neither button takes the other's touches. It is created after
// SetUp has loaded the scene, so it also has to start working in a running scene.
TEST_F(ZumButtonPointerTest, TheCanvasStandardButtonWorksBesideIt) {
    auto& other = scene.CreateObject("Button.Standard");
    other.AddComponent<engine::RectTransform>().SetAnchoredPosition({0, -400});
    auto& standard = other.AddComponent<engine::Button>();
    int standardClicks = 0;
    (void)standard.OnClick().Add([&] { ++standardClicks; });
    Touch(Type::TouchDown, {540, 560});
    Touch(Type::TouchUp, {540, 560});
    Touch(Type::TouchDown, {540, 960});
    Touch(Type::TouchUp, {540, 960});
    EXPECT_EQ(standardClicks, 1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
