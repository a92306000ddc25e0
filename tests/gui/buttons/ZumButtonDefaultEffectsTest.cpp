/*
 * Checks how a ZumButton's effect components show its states: pressed content moves, shrinks and
 * may fade, a locked button shows an overlay, and a click can wait for a bounce. Tests call the
 * pointer and state methods on the button, which passes the state on to the components of its
 * object. Content positions are worked out from the resting place, so repeating a state or
 * changing to another does not add up.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gui/animations/UiAnimations.h"
#include "gui/animations/ZumGuiAnimator.h"
#include "gui/buttons/ZumButton.h"
#include "gui/buttons/ZumButtonContentOffset.h"
#include "gui/buttons/ZumButtonDefaultEffects.h"
#include "support/GuiFakes.h"
#include "support/HookRecorder.h"

using Gui::ZumButton;
using Gui::ZumButtonDefaultEffects;

namespace {

// The shared pressed alpha is process-wide: each test starts from the built-in 1.
class DefaultEffectsTest : public testing_support::EngineTest {
  protected:
    engine::GameObject& object = scene.CreateObject("ZumButton.Play");
    engine::GameObject& content = scene.CreateObject("Content", &object);
    engine::GameObject& padlock = scene.CreateObject("Padlock", &object);
    engine::RectTransform& contentRect = content.AddComponent<engine::RectTransform>();
    ZumButtonDefaultEffects& fx = object.AddComponent<ZumButtonDefaultEffects>();
    ZumButton& button = object.AddComponent<ZumButton>();
    testing_support::SoundLog sounds{engine};

    DefaultEffectsTest() {
        ZumButtonDefaultEffects::defaultPressedStateAlpha = 1;
        object.AddComponent<engine::RectTransform>();
        contentRect.SetAnchoredPosition({10, 20});
        fx.content = &content;
        fx.lockedStateAdditionalContent = &padlock;
        // The delta is subtracted from the resting position: y is 20 − 8 = 12 while pressed.
        fx.onPointerDelta = {0, 8, 0};
        fx.scaleFactor = 0.9f;
    }
    // The value outlives the fixture, so it is put back here for other tests of the process that
    // create buttons.
    ~DefaultEffectsTest() override { ZumButtonDefaultEffects::defaultPressedStateAlpha = 1; }
    float Alpha() const { return button.canvasGroup->Alpha(); }
};

TEST_F(DefaultEffectsTest, PressingMovesAndScalesTheContentAndReleasingPutsItBack) {
    scene.Load();
    EXPECT_FALSE(padlock.ActiveSelf()) << "the locked overlay starts hidden";
    button.OnPointerDown({});
    EXPECT_EQ(contentRect.AnchoredPosition(), (engine::Vec2{10, 12}));
    EXPECT_FLOAT_EQ(content.LocalScale().x, 0.9f);
    button.OnPointerUp({});
    EXPECT_EQ(contentRect.AnchoredPosition(), (engine::Vec2{10, 20}));
    EXPECT_EQ(content.LocalScale().x, 1);
    // Locking shows the overlay without moving the content, and a null argument is accepted.
    button.ApplyLockedState(nullptr);
    EXPECT_TRUE(padlock.ActiveSelf());
    EXPECT_EQ(contentRect.AnchoredPosition(), (engine::Vec2{10, 20}));
    button.ResetState();
    EXPECT_FALSE(padlock.ActiveSelf());
}

TEST_F(DefaultEffectsTest, TheSharedDefaultAlphaIsUsedWhilePressed) {
    // This has to come before the first press, because a button keeps the shared value it has
    // taken by then.
    ZumButtonDefaultEffects::defaultPressedStateAlpha = 0.6f;  // as the start-up code sets it
    scene.Load();
    button.OnPointerDown({});
    EXPECT_FLOAT_EQ(Alpha(), 0.6f);
    EXPECT_TRUE(button.canvasGroup->Enabled());
    button.OnPointerUp({});
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(DefaultEffectsTest, WithTheSharedDefaultAtOneTheAlphaNeverChanges) {
    scene.Load();
    button.OnPointerDown({});
    // At alpha 1 there is nothing to fade, so the group stays disabled instead of being enabled
    // with an alpha of 1.
    EXPECT_FALSE(button.canvasGroup->Enabled());
    button.OnPointerUp({});
    EXPECT_FALSE(button.canvasGroup->Enabled());
    EXPECT_FLOAT_EQ(fx.pressedStateAlpha, 1);
}

TEST_F(DefaultEffectsTest, AButtonPressedBeforeStartUpKeepsTheAlphaItTookThen) {
    scene.Load();
    button.OnPointerDown({});
    button.OnPointerUp({});
    // The first press has already settled pressedStateAlpha at 1, so this change no longer reaches
    // the button.
    ZumButtonDefaultEffects::defaultPressedStateAlpha = 0.6f;
    button.OnPointerDown({});
    EXPECT_FALSE(button.canvasGroup->Enabled());
    EXPECT_FLOAT_EQ(fx.pressedStateAlpha, 1);
}

TEST_F(DefaultEffectsTest, AClickWaitsForTheBounceOfTheObjectsAnimator) {
    auto& anim = object.AddComponent<Gui::UiAnimations>();
    Gui::AnimationPoint grow;
    grow.scaleAnimation = true;
    grow.scaleMultiplier = {1.1f, 1.1f};
    grow.time = 0.1f;
    anim.animations = {{"Bounce", false, {grow}}};
    // Nothing hands the animator to the button; standing on the same object is enough for the
    // click to find it.
    auto& animator = object.AddComponent<Gui::ZumGuiAnimator>();
    animator.uiAnimator = &anim;
    animator.useBounce = true;
    scene.Load();
    int clicks = 0;
    (void)button.onClick.Add([&] { ++clicks; });
    button.OnPointerClick(engine::PointerEventData{});
    EXPECT_EQ(clicks, 0);
    // The bounce of 0.1 s needs about 7 frames, so ten are enough for the click to arrive.
    Frames(10);
    EXPECT_EQ(clicks, 1);
}

TEST(ZumButtonContentOffset, TheContentSitsAtItsBasePlusTheShownStatesOffset) {
    engine::Engine engine;
    auto& o = engine.GetScene().CreateObject("ZumButton.Tab");
    auto& label = engine.GetScene().CreateObject("Label", &o);
    auto& rect = label.AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition({0, 100});
    auto& offset = o.AddComponent<Gui::ZumButtonContentOffset>();
    offset.content = &label;
    // These offsets are added to the resting position, unlike onPointerDelta above, which is
    // subtracted.
    offset.pressedStateOffset = {0, -6};
    offset.selectedStateOffset = {4, -10};
    auto& button = o.AddComponent<ZumButton>();
    engine.GetScene().Load();
    button.OnPointerDown({});
    button.OnPointerEnter({});  // pressed applied twice
    // 100 − 6 = 94; adding the offset again for the second event would give 88.
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vec2{0, 94}));
    button.ApplySelectedState(true);
    // Measured from the base: 100 − 10 = 90, where starting from the pressed position would give
    // 84.
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vec2{4, 90}));
    button.ResetState();
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vec2{0, 100}));
}

}  // namespace
