// The element base: the state machine, the enter and leave sequences with
// their fan-out, appearance waits in unscaled time, lookups and their caches,
// content and refresh operations, and the hook guards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GuiTestScene.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "gui/GuiElement.h"
#include "gui/TestOnEnterOnExitSingleScreen.h"

namespace {

using namespace guitest;
using Gui::ElemState;
using ::testing::ElementsAre;

// Runs single elements and screens through opening and closing and compares the exact order of
// hooks, animation calls and callbacks in a shared journal. Recording elements append to that
// journal, and Take hands over what has gathered and empties it, so a check sees what happened
// since the previous Take. Animated changes pass through the Zombie state and need frames to
// finish, while changes without animation finish inside the call. Further tests cover name lookups
// with their caches, texts, buttons, and how exceptions thrown by hooks are handled. Elements are
// built before Load unless a test is about late additions.
class GuiElementTest : public GuiFixture {
  protected:
    RecordingElement* box = nullptr;
    RecordingElement* inner = nullptr;

    /// A free-standing element "GuiElement.Box" with a nested element "GuiElement.Inner".
    void BuildBox() {
        box = &AddElement<RecordingElement>("GuiElement.Box", *root);
        inner = &AddElement<RecordingElement>("GuiElement.Inner", box->Object());
    }
};

TEST_F(GuiElementTest, WithoutAnimationsOpeningAndClosingCompleteInsideTheRequest) {
    BuildBox();
    Load();
    // Both callbacks write to the same journal as the hooks, so one list shows that they come
    // after the element's own and nested hooks.
    box->SetPostOpenAction([this] { journal.push_back("post-open"); });
    box->SetPostCloseAction([this] { journal.push_back("post-close"); });

    box->BaseBeforeEnter();
    EXPECT_EQ(box->State(), ElemState::Open);
    EXPECT_TRUE(box->canvasGroup->Interactable());
    EXPECT_TRUE(box->IsVisible());
    EXPECT_THAT(Take(), ElementsAre("Box.BeforeEnter", "Inner.BeforeEnter", "Box.AfterEnter",
                                    "Inner.AfterEnter", "post-open"));
    // The nested element got only the hooks: no state change of its own.
    EXPECT_EQ(inner->State(), ElemState::Closed);

    // Leaving runs in the same order as entering: the outer hook first, then the nested one, and
    // the callback at the very end, when the object is already inactive.
    box->BaseBeforeLeave();
    EXPECT_EQ(box->State(), ElemState::Closed);
    EXPECT_FALSE(box->Object().ActiveSelf());
    EXPECT_FALSE(box->IsVisible());
    EXPECT_THAT(Take(), ElementsAre("Box.BeforeLeave", "Inner.BeforeLeave", "Box.AfterLeave",
                                    "Inner.AfterLeave", "post-close"));
}

TEST_F(GuiElementTest, EnteringWaitsForTheAnimationInRealTimeAndRunsThePostOpenActionWhileZombie) {
    BuildBox();
    Animate(*box, 0.5f, 0.5f);
    Load();
    // With scaled time at zero a wait in game time would not end, so reaching Open below proves
    // that the wait uses real time.
    engine.Settings().timeScale = 0;  // appearance waits run in real time
    ElemState seenByPostOpen = ElemState::Closed;
    box->SetPostOpenAction([&] { seenByPostOpen = box->State(); });

    box->BaseBeforeEnter();
    // The animation is prepared before the hooks and triggered after them, so the element is in
    // its starting pose while the hooks fill it. On leaving, both steps come after the hooks.
    EXPECT_THAT(Take(), ElementsAre("Box.enter.Prepare", "Box.BeforeEnter", "Inner.BeforeEnter",
                                    "Box.enter.Trigger"));
    EXPECT_EQ(box->State(), ElemState::Zombie);
    EXPECT_TRUE(box->IsVisible());
    EXPECT_FALSE(box->canvasGroup->Interactable());  // visible, but ignoring input

    // The animation lasts 0.5 s, which is 30 frames at 1/60 s. After 29 the element must still be
    // waiting, and after 31 it must be done, which leaves a frame of tolerance on either side.
    Frames(29);
    EXPECT_EQ(box->State(), ElemState::Zombie);
    EXPECT_TRUE(Take().empty());
    Frames(2);
    EXPECT_EQ(box->State(), ElemState::Open);
    // The callback runs before the state changes to Open, so code in it still sees Zombie.
    EXPECT_EQ(seenByPostOpen, ElemState::Zombie);
    EXPECT_TRUE(box->canvasGroup->Interactable());
    EXPECT_THAT(Take(), ElementsAre("Box.AfterEnter", "Inner.AfterEnter"));

    box->BaseBeforeLeave();
    EXPECT_THAT(Take(), ElementsAre("Box.BeforeLeave", "Inner.BeforeLeave", "Box.exit.Prepare",
                                    "Box.exit.Trigger"));
    Frames(29);
    EXPECT_EQ(box->State(), ElemState::Zombie);
    Frames(2);
    EXPECT_EQ(box->State(), ElemState::Closed);
    EXPECT_THAT(Take(), ElementsAre("Box.AfterLeave", "Inner.AfterLeave"));
}

TEST_F(GuiElementTest, AnimationsSwitchedOffAreNeitherPreparedTriggeredNorWaitedFor) {
    BuildBox();
    Animate(*box, 0.5f, 0.5f);
    // The animations stay attached; the flag alone must make opening and closing complete at once,
    // without any frames being run.
    box->enableAppearanceAnims = false;
    Load();
    box->BaseBeforeEnter();
    EXPECT_EQ(box->State(), ElemState::Open);
    box->BaseBeforeLeave();
    EXPECT_EQ(box->State(), ElemState::Closed);
    for (const std::string& line : Take())
        EXPECT_EQ(line.find(".enter."), std::string::npos) << line;
}

TEST_F(GuiElementTest, ClosingWhileEnteringCompletesAtOnceAndTheOldWaitDoesNothingLater) {
    BuildBox();
    Animate(*box, 0.5f, 0.5f);
    Load();
    box->BaseBeforeEnter();
    Frames(10);
    Take();
    box->BaseBeforeLeave();  // a close while the entering animation runs
    EXPECT_EQ(box->State(), ElemState::Closed);
    // The exit animation is still prepared and triggered, but it is not waited for: the
    // after-leave hooks follow in the same call.
    EXPECT_THAT(Take(), ElementsAre("Box.BeforeLeave", "Inner.BeforeLeave", "Box.exit.Prepare",
                                    "Box.exit.Trigger", "Box.AfterLeave", "Inner.AfterLeave"));
    // Opened again at once: the first entering wait must not complete the new opening early.
    box->BaseBeforeEnter();
    // The first opening would end at frame 30 and the second, begun at frame 10, at frame 40.
    // These 25 frames lead to frame 35, between the two, so an Open state here would come from the
    // outdated wait.
    Frames(25);  // the first wait would have ended here
    EXPECT_EQ(box->State(), ElemState::Zombie);
    Frames(10);
    EXPECT_EQ(box->State(), ElemState::Open);
}

TEST_F(GuiElementTest, RequestsForTheStateAlreadyHeldChangeNothing) {
    BuildBox();
    Load();
    box->ForceState(ElemState::Closed);
    EXPECT_EQ(box->State(), ElemState::Closed);
    box->BaseBeforeEnter();
    // Drops the lines of the real opening, so that the empty journal below speaks for the repeated
    // request alone.
    Take();
    box->ForceState(ElemState::Open);
    EXPECT_EQ(box->State(), ElemState::Open);
    EXPECT_TRUE(Take().empty());
}

TEST_F(GuiElementTest, APostOpenActionThatClosesTheElementIsNotUndoneByTheOpening) {
    BuildBox();
    Load();
    // The callback closes the element in the middle of its own opening. The opening must notice
    // this when it continues, or it would set a closed, inactive element to Open.
    box->SetPostOpenAction([this] { box->BaseBeforeLeave(); });
    box->BaseBeforeEnter();
    EXPECT_EQ(box->State(), ElemState::Closed);
    EXPECT_FALSE(box->Object().ActiveSelf());
    // The callback outlives the opening that ran it, so it is removed here; otherwise the next
    // opening would close itself again.
    box->SetPostOpenAction({});
    box->BaseBeforeEnter();  // and it opens normally afterwards
    EXPECT_EQ(box->State(), ElemState::Open);
}

// One timing of a screen change. Both frame counts start at the request to open the next screen,
// and they enclose the moment when that screen should begin to enter.
struct TransitionCase {
    float offset;
    int framesBeforeNext;  // the next screen has not started entering yet
    int framesAtNext;      // it has
};

class LeavingWithTransition : public GuiFixture,
                              public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(LeavingWithTransition, TheNextScreenEntersAtTheShiftedPointAndTheOldOneClosesAtTheEnd) {
    const TransitionCase c = GetParam();
    auto& a = AddScreen("A");
    auto& b = AddScreen("B");
    // Screen A keeps just its exit animation of 0.5 s. With the enter animation reset it opens at
    // once, so the frames counted below belong to the leaving alone.
    Animate(a, -1, 0.5f);
    a.onEnter.Reset();
    a.animationWithTransition = b.animationWithTransition = true;
    a.onExitOffset = c.offset;
    Load();
    manager->Open(&a, {});
    // Discards the lines from opening A, so the journal starts with the change to B.
    Take();

    manager->Open(&b, {});
    EXPECT_THAT(Take(), ElementsAre("A.BeforeLeave", "A.exit.Prepare", "A.exit.Trigger"));
    Frames(c.framesBeforeNext);
    EXPECT_TRUE(Take().empty());
    // The second count includes the first, so the difference is run: for 17 and 19 that is two
    // more frames.
    Frames(c.framesAtNext - c.framesBeforeNext);
    const Journal atNext = Take();
    ASSERT_FALSE(atNext.empty());
    if (c.offset < 0) {
        // B enters while A is still leaving; A closes once its animation is over.
        EXPECT_THAT(atNext, ElementsAre("B.BeforeEnter", "B.AfterEnter"));
        EXPECT_EQ(a.State(), ElemState::Zombie);
        // Brings the total to 31 frames, just past the 30 of A's animation: after 19 frames, 12
        // more.
        Frames(31 - c.framesAtNext);
        EXPECT_THAT(Take(), ElementsAre("A.AfterLeave"));
    } else {
        // Without an overlap A is completely closed before B gets its first hook.
        EXPECT_THAT(atNext, ElementsAre("A.AfterLeave", "B.BeforeEnter", "B.AfterEnter"));
    }
    EXPECT_EQ(a.State(), ElemState::Closed);
    EXPECT_EQ(b.State(), ElemState::Open);
    EXPECT_EQ(manager->GetCurrent(), &b);
}

// An offset of -0.2 s moves the start of B from 0.5 s to 0.3 s, which is frame 18, enclosed by 17
// and 19. An offset of zero leaves it at frame 30, enclosed by 29 and 31.
INSTANTIATE_TEST_SUITE_P(GuiElement, LeavingWithTransition,
                         ::testing::Values(TransitionCase{-0.2f, 17, 19},   // at 0.3 s
                                           TransitionCase{0.0f, 29, 31}));  // not taken: 0.5 s

TEST_F(GuiElementTest, LookupsFollowTheNamingConventionAndFindDerivedTypesUnderTheirBase) {
    BuildBox();
    engine::GameObject& button = Rect("Button.Cancel", box->Object());
    button.AddComponent<engine::Button>();
    // The text sits below the button and not directly under the box, so the lookup has to search
    // all levels.
    engine::GameObject& text = Rect("UiText.Body", button);
    text.AddComponent<engine::UiText>();
    engine::GameObject& box2 = Rect("Dialog.GenericMsgBox", box->Object());
    box2.AddComponent<Gui::GenericMsgBox>();
    Load();
    EXPECT_EQ(box->GetElemByName<engine::Button>("Cancel"), button.GetComponent<engine::Button>());
    EXPECT_EQ(box->GetElemByName<engine::UiText>("Body"), text.GetComponent<engine::UiText>());
    // The component is asked for by its base type, and the object's name starts with that base
    // type as well; the derived component must still be found.
    EXPECT_EQ(box->GetElemByName<Gui::Dialog>("GenericMsgBox"),
              box2.GetComponent<Gui::GenericMsgBox>());
    // The name exists but belongs to a text. Type and name have to match together, so this finds
    // nothing.
    EXPECT_EQ(box->GetElemByName<engine::Button>("Body"), nullptr);
    EXPECT_EQ(box->GetElemByName<engine::UiText>("Cancel"), nullptr);
    EXPECT_EQ(box->GetGUIElemName(), "Box");
    auto& plain = Rect("NoDot", *root).AddComponent<RecordingElement>();
    // The element name is the part after the dot, or the whole object name when there is no dot.
    EXPECT_EQ(plain.GetGUIElemName(), "NoDot");
}

TEST_F(GuiElementTest, ADuplicateNameIsWarnedOnceWhenTheDictionaryIsBuiltAndTheFirstWins) {
    BuildBox();
    engine::GameObject& first = Rect("Button.Play", box->Object());
    first.AddComponent<engine::Button>();
    engine::GameObject& second = Rect("Button.Play", box->Object());
    second.AddComponent<engine::Button>();
    second.SetActive(false);  // inactive objects are searched too
    Load();
    engine::LogCapture log;
    EXPECT_EQ(box->GetElemByName<engine::Button>("Play"), first.GetComponent<engine::Button>());
    // The repeated lookup is deliberate: it must give the same first button without adding a
    // second warning, since the dictionary is not built again.
    EXPECT_EQ(box->GetElemByName<engine::Button>("Play"), first.GetComponent<engine::Button>());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "We got duplicate: Button.Play inside of GuiElement.Box"),
              1);
}

TEST_F(GuiElementTest, DictionariesAreBuiltOnceSoObjectsNamedLaterAreNotFound) {
    BuildBox();
    Rect("Button.A", box->Object()).AddComponent<engine::Button>();
    Load();
    ASSERT_NE(box->GetElemByName<engine::Button>("A"), nullptr);
    Rect("Button.B", box->Object()).AddComponent<engine::Button>();
    // The lookup for A built the button dictionary, and B was added after that, so B stays unknown
    // to lookups by name.
    EXPECT_EQ(box->GetElemByName<engine::Button>("B"), nullptr);
    // The list of all elements has a cache of its own, filled at its first use. It therefore sees
    // A and B, although the name dictionary knows just A.
    EXPECT_EQ(box->GetAllElems<engine::Button>().size(), 2u);  // not cached before: searched now
    Rect("Button.C", box->Object()).AddComponent<engine::Button>();
    EXPECT_EQ(box->GetAllElems<engine::Button>().size(), 2u);  // cached for good
    // A type that found nothing is searched again next time.
    EXPECT_EQ(box->GetElemByName<engine::UiText>("Late"), nullptr);
    // An empty result is not kept, so a text added after a failed lookup can be found, unlike
    // button B above.
    Rect("UiText.Late", box->Object()).AddComponent<engine::UiText>();
    EXPECT_NE(box->GetElemByName<engine::UiText>("Late"), nullptr);
}

TEST_F(GuiElementTest, AButtonOfAnElementOpenedThreeTimesPlaysTheClickSoundOncePerClick) {
    BuildBox();
    auto& button = Rect("Button.Play", box->Object()).AddComponent<engine::Button>();
    Load();
    for (int i = 0; i < 3; ++i) {
        box->BaseBeforeEnter();
        box->BaseBeforeLeave();
    }
    // The button has to be shown again before the click. If each opening added another listener
    // without removing the earlier one, this click would play four sounds.
    box->BaseBeforeEnter();
    button.Click();
    EXPECT_THAT(deps->sounds, ElementsAre("guiButtonOnClick"));
}

TEST_F(GuiElementTest, ShowingAnElementResetsItsButtonsAndTurnsTheirNavigationOff) {
    BuildBox();
    auto& on = Rect("Button.On", box->Object()).AddComponent<engine::Button>();
    auto& off = Rect("Button.Off", box->Object()).AddComponent<engine::Button>();
    off.SetInteractable(false);
    Load();
    box->BaseBeforeEnter();
    EXPECT_TRUE(on.Interactable());
    EXPECT_EQ(on.GetNavigation(), engine::Button::Navigation::None);
    // A button that was not interactable is left alone: showing the element neither enables it nor
    // touches its navigation.
    EXPECT_FALSE(off.Interactable());
    EXPECT_EQ(off.GetNavigation(), engine::Button::Navigation::Automatic);
}

TEST_F(GuiElementTest, LocalizedTextsUseTheRecordedKeyThenATextThatIsAKeyAndLeaveOthersAlone) {
    BuildBox();
    auto& recorded = Rect("UiText.Title", box->Object()).AddComponent<engine::UiText>();
    recorded.SetText("{Title}");  // recorded by the manager at preparation
    auto& slot = Rect("UiText.Score", box->Object()).AddComponent<engine::UiText>();
    slot.SetText("{Score{0}}");  // its recorded key has a slot, so its current text is used
    auto& plain = Rect("UiText.Plain", box->Object()).AddComponent<engine::UiText>();
    plain.SetText("Plain words");
    // The angle brackets mark whatever went through the translator, so an untranslated text is
    // easy to tell apart.
    deps->translate = [](std::string_view key) { return "<" + std::string(key) + ">"; };
    Load();
    // The visible text is no longer a key. Getting the translated title back shows that the key
    // recorded during preparation is used.
    recorded.SetText("overwritten");
    box->UpdateLocalizedTexts();
    EXPECT_EQ(recorded.GetText(), "<{Title}>");
    EXPECT_EQ(slot.GetText(), "<{Score{0}}>");
    EXPECT_EQ(plain.GetText(), "Plain words");
    auto& later = Rect("UiText.Later", box->Object()).AddComponent<engine::UiText>();
    later.SetText("{Later}");
    // The first update filled the list of texts, so a text added afterwards is passed over even
    // though its content is a key.
    box->UpdateLocalizedTexts();
    EXPECT_EQ(later.GetText(), "{Later}");  // the text list was cached before it existed
}

TEST_F(GuiElementTest, SetTextWritesTheNamedTextAndWarnsOnlyWhileDebugGuiErrorsIsSet) {
    BuildBox();
    auto& body = Rect("UiText.Body", box->Object()).AddComponent<engine::UiText>();
    Load();
    // SetText returns the element, which allows chaining, and AppendText adds to what is there
    // instead of replacing it.
    box->SetText("Body", "Hello").AppendText("Body", ", world");
    EXPECT_EQ(body.GetText(), "Hello, world");
    engine::LogCapture log;
    box->SetText("Missing", "x");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "Can't find text with name: Missing in GUI context: GuiElement.Box"),
              1);
    box->EnableButton("Missing", true);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "Can't find button with name: Missing in GUI context: GuiElement.Box"),
              1);
    box->SetButtonInteractable("Missing", true);  // silent
    manager->DebugGUIErrors = false;
    box->SetText("Missing", "x");
    // The two warnings are the ones for the missing text and the missing button. Neither the
    // silent call nor the lookup after the flag was cleared may add a third.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST_F(GuiElementTest, TheBaseOpenCloseAndCancelLogThatTheyAreNotImplemented) {
    BuildBox();
    Load();
    engine::LogCapture log;
    // The calls go through the base type and end in the default versions, which log the operation
    // and the element's full object name.
    Gui::GuiElement& base = *box;
    base.Open();
    base.Close();
    base.Cancel();
    for (const char* op : {"Open()", "Close()", "Cancel()"})
        EXPECT_TRUE(log.Contains(std::string("An empty (not implemented) ") + op +
                                 " function has just been called from GuiElement: GuiElement.Box"))
            << op;
}

// Names the hook that throws and the journal expected from opening the element, before it is
// closed again.
struct FaultCase {
    const char* hook;
    std::vector<std::string> enterJournal;
};

class HookFaultsAreSwallowed : public GuiFixture,
                               public ::testing::WithParamInterface<FaultCase> {};

TEST_P(HookFaultsAreSwallowed, AFaultyHookIsReportedAndTheElementStillOpensAndCloses) {
    const FaultCase c = GetParam();
    auto& box = AddElement<RecordingElement>("GuiElement.Box", *root);
    AddElement<RecordingElement>("GuiElement.Inner", box.Object());
    // Only the outer element throws, so the journal shows whether the nested element still gets
    // its hooks.
    box.faults.throwIn = c.hook;
    Load();
    box.BaseBeforeEnter();
    EXPECT_EQ(box.State(), ElemState::Open);
    // The faulty hook appears in the journal itself, because it is recorded before it throws. In
    // the AfterLeave case the list is complete, as that fault comes later, while closing.
    EXPECT_EQ(Take(), c.enterJournal);
    box.BaseBeforeLeave();
    EXPECT_EQ(box.State(), ElemState::Closed);
    EXPECT_FALSE(box.Object().ActiveSelf());
    // One opening and one closing run the faulty hook once, so one report is expected, made of the
    // object name, the hook and the exception's message.
    ASSERT_EQ(deps->exceptions.size(), 1u);
    EXPECT_EQ(deps->exceptions[0],
              std::string("GuiElement.Box ") + c.hook + ": fault in " + c.hook);
}

INSTANTIATE_TEST_SUITE_P(
    GuiElement, HookFaultsAreSwallowed,
    ::testing::Values(
        FaultCase{"BeforeEnter",
                  {"Box.BeforeEnter", "Inner.BeforeEnter", "Box.AfterEnter", "Inner.AfterEnter"}},
        // A fault in the element's own AfterEnter skips the nested ones.
        FaultCase{"AfterEnter", {"Box.BeforeEnter", "Inner.BeforeEnter", "Box.AfterEnter"}},
        FaultCase{"AfterLeave",
                  {"Box.BeforeEnter", "Inner.BeforeEnter", "Box.AfterEnter", "Inner.AfterEnter"}}));

TEST_F(GuiElementTest, AFaultInBeforeLeaveEndsTheCloseWhereItWasRaised) {
    BuildBox();
    box->faults.throwIn = "BeforeLeave";
    Load();
    box->BaseBeforeEnter();
    // This hook is not guarded like the others: the exception reaches the caller before the state
    // changes, so the element remains open.
    EXPECT_THROW(box->BaseBeforeLeave(), std::runtime_error);
    EXPECT_EQ(box->State(), ElemState::Open);
}

// Stands in for a component that updates itself with the element above it, and notes which element
// asked for the refresh.
class Refresher : public engine::Component, public Gui::IGuiRefresher {
    VANTLE_COMPONENT(Refresher)
  public:
    std::vector<const Gui::GuiElement*> seen;
    void Refresh(Gui::GuiElement& e) override { seen.push_back(&e); }
};

TEST_F(GuiElementTest, RefreshersBelowTheElementAreRefreshedWithItWhenItIsShown) {
    BuildBox();
    auto& refresher = Rect("Counter", box->Object()).AddComponent<Refresher>();
    Load();
    box->BaseBeforeEnter();
    // The nested element inside the box gets its hooks too, yet the refresher is called once, with
    // the box that was shown.
    EXPECT_THAT(refresher.seen, ElementsAre(box));
    EXPECT_EQ(box->GetGuiRefresher<Refresher>(), &refresher);
}

TEST_F(GuiElementTest, ContentOperationsActivateAndFadeNamedChildren) {
    BuildBox();
    engine::GameObject& badge = Rect("UiImage.Badge", box->Object());
    badge.AddComponent<engine::UiImage>();
    auto& group = badge.AddComponent<engine::CanvasGroup>();
    Load();
    // The child is already inactive when its alpha is set, so the lookup has to find inactive
    // children. The alpha goes to the canvas group on the same object.
    box->ActivateElement<engine::UiImage>("Badge", false)
        .SetAlphaToElement<engine::UiImage>("Badge", 0.25f);
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_FLOAT_EQ(group.Alpha(), 0.25f);
    box->SetElementState<engine::UiImage>("Badge", true);
    EXPECT_TRUE(badge.ActiveSelf());
}

TEST_F(GuiElementTest, TheTestScreenNamesItsSecondScreenFromItsPrefix) {
    auto& test = AddElement<Gui::TestOnEnterOnExitSingleScreen>("SingleScreen.Test_A", *screens);
    test.secondScreenSuffix = "B";
    Load();
    // The part of the name up to the underscore is kept and the suffix put behind it, so Test_A
    // with suffix B gives Test_B.
    EXPECT_EQ(test.SecondScreenName(), "Test_B");
}

}  // namespace
