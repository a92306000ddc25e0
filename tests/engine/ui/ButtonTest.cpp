// The standard button: when it reacts (its flag, alpha groups, activity), how
// toggling interactable and deactivation clear its look, and its colour tint.
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"

namespace {

using engine::Button;
using engine::CanvasGroup;

// One row of the rule under test. In the rows below, reacts equals button && outer && (inner ||
// !innerEnabled), so an inner group that is off counts only while it is enabled. A new row has to
// keep to this or the expectation is wrong.
struct ReactCase {
    const char* name;
    bool button;  // the button's own interactable flag
    bool inner;   // the group on its parent
    bool innerEnabled;
    bool outer;  // the group on its grandparent
    bool reacts;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReactCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ReactCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonReacts : public uitest::UiTest, public ::testing::WithParamInterface<ReactCase> {};

TEST_P(ButtonReacts, ClickRunsOnlyWhenItAndEveryEnabledGroupAreInteractable) {
    const ReactCase& c = GetParam();
    auto& outer = Stretched("Outer");
    outer.AddComponent<CanvasGroup>().SetInteractable(c.outer);
    auto& inner = Stretched("Inner", &outer);
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    innerGroup.SetInteractable(c.inner);
    // Disabled after its flag is set, so the group still holds interactable = false in the last
    // two rows. They show that the stored flag is ignored, not that it is reset.
    innerGroup.SetEnabled(c.innerEnabled);
    auto& o = Rect("Play", {100, 100, 100, 50}, &inner);
    o.AddComponent<engine::UiImage>();
    auto& button = o.AddComponent<Button>();
    button.SetInteractable(c.button);
    int clicks = 0;
    button.OnClick().Add([&] { ++clicks; });
    Load();
    // The stretched parents span the screen, so the button covers x 100 to 200 and y 100 to 150,
    // and this is its centre. The look is read before Up because Pressed lasts only while the
    // pointer is held.
    Down(150, 125);
    EXPECT_EQ(button.CurrentLook(), c.reacts ? Button::Look::Pressed : Button::Look::Disabled);
    Up();
    EXPECT_EQ(clicks, c.reacts ? 1 : 0);
    EXPECT_EQ(button.Reacts(), c.reacts);
    button.Click();  // the tool entry point follows the same rule
    // The count is a running total: one click from the pointer and one from the direct call, or
    // none from either.
    EXPECT_EQ(clicks, c.reacts ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ButtonReacts,
    ::testing::Values(ReactCase{"AllInteractable", true, true, true, true, true},
                      ReactCase{"ButtonOff", false, true, true, true, false},
                      ReactCase{"ParentGroupOff", true, false, true, true, false},
                      ReactCase{"GrandparentGroupOff", true, true, true, false, false},
                      ReactCase{"DisabledGroupOffHasNoEffect", true, false, false, true, true},
                      ReactCase{"DisabledGroupDoesNotHideAnOuterOne", true, false, false, false,
                                false}),
    [](const auto& param) { return std::string(param.param.name); });

// A pressable button in a loaded scene. The raw pointers are kept while a test adds another
// component to the same object, so they rely on components staying where they are.
class ButtonLook : public uitest::UiTest {
  protected:
    void SetUp() override {
        auto& o = Rect("Play", {100, 100, 100, 50});
        image = &o.AddComponent<engine::UiImage>();
        button = &o.AddComponent<Button>();
        Load();
    }
    engine::UiImage* image = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonLook, TogglingInteractableClearsThePressedLook) {
    Down(150, 125);
    ASSERT_EQ(button->CurrentLook(), Button::Look::Pressed);
    button->SetInteractable(false);
    EXPECT_EQ(button->CurrentLook(), Button::Look::Disabled);
    // The pointer is still down here, and no frame has run since the press. Normal rather than
    // Pressed shows that switching off forgot the press instead of hiding it.
    button->SetInteractable(true);
    EXPECT_EQ(button->CurrentLook(), Button::Look::Normal);
}

TEST_F(ButtonLook, DeactivatedWhilePressedComesBackNormal) {
    int clicks = 0;
    button->OnClick().Add([&] { ++clicks; });
    Down(150, 125);
    ASSERT_EQ(image->StateTint(), button->Colors().pressed);
    button->Object().SetActive(false);
    // Read without a frame in between, so the tint has to be reset by the deactivation itself.
    EXPECT_EQ(image->StateTint(), button->Colors().normal);
    Up();  // released while inactive: nothing happens
    button->Object().SetActive(true);
    Frame();
    EXPECT_EQ(button->CurrentLook(), Button::Look::Normal);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonLook, TintFollowsTheLookAndAGroupThatTurnsOffInteractable) {
    Down(150, 125);
    EXPECT_EQ(image->StateTint(), button->Colors().pressed);
    Up();
    EXPECT_EQ(image->StateTint(), button->Colors().normal);
    // The group sits on the button's own object and arrives after loading; it has to count just
    // like one on a parent.
    auto& group = button->Object().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Frame();
    EXPECT_EQ(image->StateTint(), button->Colors().disabled);
    // Switched while the disabled tint is showing. Had the tint been normal at this point, the
    // last check could not tell a tint left alone from one set again.
    button->SetTransition(Button::Transition::None);
    group.SetInteractable(true);
    Frame();
    EXPECT_EQ(image->StateTint(), button->Colors().disabled);  // no transition: left alone
}

}  // namespace
