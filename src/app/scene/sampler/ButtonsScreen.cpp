// The sampler's Buttons screen: the framework's ZumButton in its four states
// and with its effects, each demo with a caption, and a status line where the
// demos report what happened.
//
//   STATES   TapMe (a plain click), HoldMe (hold, drag off and back; its look is
//            reported live), three splash slots of which one is selected, and
//            GoldBeam, locked behind a padlock (its click runs the locked action).
//   EFFECTS  TryMe (not interactable until Wake switches it), Bounce (the click
//            runs after the bounce), Fade (the default effects with the shared
//            pressed alpha) and the canvas's standard button beside them.
#include <array>
#include <string>
#include <vector>

#include "app/scene/gui/UiKit.h"
#include "app/scene/sampler/ButtonsKit.h"
#include "app/scene/sampler/SamplerScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "gui/GenericMsgBox.h"
#include "gui/GuiManager.h"
#include "gui/animations/UiAnimations.h"
#include "gui/animations/ZumGuiAnimator.h"
#include "gui/buttons/ZumButton.h"
#include "gui/buttons/ZumButtonContentOffset.h"
#include "gui/buttons/ZumButtonDefaultEffects.h"
#include "gui/buttons/ZumImageColorSwapper.h"
#include "gui/buttons/ZumSpriteSwapper.h"

namespace app::sampler {

using namespace app::ui;

namespace {

// Row geometry inside a card (units from its top-left corner).
constexpr float BUTTON_X = 210;  // the button's centre
constexpr engine::Vec2 BUTTON_SIZE{340, 116};
constexpr float CAPTION_X = 410;
constexpr float CAPTION_WIDTH = 540;
constexpr float ROW = 150;  // row pitch
constexpr float FIRST_ROW = -95;

/// Reports, on the status line, the look a held button shows while it is held: pressed
/// over it, normal once the finger is dragged off, pressed again when it comes back. A
/// release over it clicks (the click reports itself); a release off it clicks nothing.
class HoldReporter : public engine::Component, public Gui::IZumBtnAdditionalEffects {
    VANTLE_COMPONENT(HoldReporter)
  public:
    engine::Ref<Gui::ZumButton> button;
    engine::Ref<DemoStatusLine> status;

    void ApplyNormalState() override { lookPressed_ = false; }
    void ApplyPressedState() override { lookPressed_ = true; }
    void ApplySelectedState() override { lookPressed_ = true; }
    void ApplyLockedState() override { lookPressed_ = false; }

    void OnFrame() override {
        Gui::ZumButton* b = button.Get();
        DemoStatusLine* line = status.Get();
        if (!b || !line) return;
        // A release off the button clicks nothing: it either ends the press there (the
        // button goes normal straight from its dragged-off look) or leaves the button
        // pressed, without a finger, until the next release over it.
        const bool pressed = b->CurrentState() == Gui::BtnState::pressed;
        const bool fingerDown = GetEngine().Service<engine::Input>().PointerHeld();
        Phase phase = !pressed       ? Phase::Idle
                      : !fingerDown  ? Phase::ReleasedOff
                      : lookPressed_ ? Phase::Held
                                     : Phase::DraggedOff;
        if (phase == Phase::Idle && shown_ == Phase::DraggedOff) phase = Phase::ReleasedOff;
        if (phase == shown_) return;
        shown_ = phase;
        switch (phase) {
            case Phase::Held:
                line->Show("Held: pressed look");
                break;
            case Phase::DraggedOff:
                line->Show("Dragged off: normal look, still held");
                break;
            case Phase::ReleasedOff:
                line->Show("Released off it: no click");
                break;
            case Phase::Idle:
                break;
        }
        if (!pressed) shown_ = Phase::Idle;
    }
    void RemapReferences(engine::ReferenceRemapper& map) override {
        map.Remap(button);
        map.Remap(status);
    }

  private:
    enum class Phase { Idle, Held, DraggedOff, ReleasedOff };
    bool lookPressed_ = false;
    Phase shown_ = Phase::Idle;
};

/// A row of buttons of which exactly one is selected: tapping another selects it and
/// puts the others back to normal (a selected button ignores taps).
class ChoiceGroup : public engine::Component {
    VANTLE_COMPONENT(ChoiceGroup)
  public:
    std::vector<engine::Ref<Gui::ZumButton>> buttons;
    std::vector<std::string> names;
    engine::Ref<DemoStatusLine> status;

    void Select(std::size_t index, bool report) {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (Gui::ZumButton* b = buttons[i].Get()) b->ApplySelectedState(i == index);
        if (report && index < names.size())
            if (DemoStatusLine* line = status.Get()) line->Show("Selected: " + names[index]);
    }
    void RemapReferences(engine::ReferenceRemapper& map) override {
        for (auto& b : buttons) map.Remap(b);
        map.Remap(status);
    }
};

struct Choice {
    const char* name;  // object name part
    const char* title;
    const char* stain;
    engine::Color color;
};

constexpr std::array<Choice, 3> CHOICES = {{
    {"SunsetOrange", "Sunset Orange", "slad_0", {1.00f, 0.55f, 0.20f, 1}},
    {"MintGreen", "Mint Green", "slad_1", {0.20f, 0.85f, 0.55f, 1}},
    {"BerryPink", "Berry Pink", "slad_2", {0.95f, 0.30f, 0.45f, 1}},
}};

float RowY(int row) {
    return FIRST_ROW - ROW * static_cast<float>(row);
}

Gui::ZumButton& AddRowPill(engine::GameObject& card, const std::string& name, PillStyle style,
                           const std::string& label, float y, std::function<void()> onClick) {
    return AddZumPillButton(card, {.name = "ZumButton." + name,
                                   .style = style,
                                   .label = label,
                                   .anchor = {0, 1},
                                   .position = {BUTTON_X, y},
                                   .size = BUTTON_SIZE,
                                   .onClick = std::move(onClick)});
}

// --- the states card --------------------------------------------------------------------------

void AddSplashChoices(engine::GameObject& card, float y,
                      const engine::Ref<DemoStatusLine>& status) {
    engine::GameObject& row = Placed(card, "Choices", {0, 1}, {40, y}, {490, 150}, {0, 0.5f});
    auto& group = row.AddComponent<ChoiceGroup>();
    group.status = status;
    engine::Ref<ChoiceGroup> groupRef(group);
    for (std::size_t i = 0; i < CHOICES.size(); ++i) {
        const Choice& c = CHOICES[i];
        engine::GameObject& slot = Placed(row, std::string("ZumButton.") + c.name, {0, 0.5f},
                                          {75 + 170 * static_cast<float>(i), 0}, {150, 150});
        AddImage(slot, "slot_back");
        AddImage(Placed(slot, "Stain", {0.5f, 0.5f}, {0, 0}, {108, 108}), c.stain, c.color)
            .SetRaycastTarget(false);
        engine::GameObject& frame = Stretched(slot, "Frame");
        AddImage(frame, "slot_frame").SetRaycastTarget(false);
        // The frame shows the state: soft blue, darker while pressed, gold when selected.
        auto& swapper = slot.AddComponent<Gui::ZumImageColorSwapper>();
        swapper.spriteContainer = engine::Ref<engine::GameObject>(frame);
        Gui::ImageColorStates colors;
        colors.normalState = {0.80f, 0.85f, 0.95f, 1};
        colors.pressedState = {0.50f, 0.58f, 0.76f, 1};
        colors.selectedState = palette::GOLD;
        colors.lockedState = {0.70f, 0.70f, 0.72f, 1};
        swapper.colors.push_back(colors);
        auto& button = slot.AddComponent<Gui::ZumButton>();
        button.onClick.Add([groupRef, i] {
            if (ChoiceGroup* g = groupRef.Get()) g->Select(i, true);
        });
        group.buttons.emplace_back(button);
        group.names.emplace_back(c.title);
    }
    row.AddComponent<RunBeforeFirstFrame>().action = [groupRef] {
        if (ChoiceGroup* g = groupRef.Get()) g->Select(0, false);
    };
}

void OfferUnlock(const engine::Ref<Gui::ZumButton>& locked,
                 const engine::Ref<DemoStatusLine>& status) {
    Report(status, "Locked: needs 500 coins");
    Gui::GuiManager* manager = Gui::GuiManager::Instance();
    Gui::GenericMsgBox* box = manager ? manager->GetGenericDialog(true) : nullptr;
    if (!box) return;
    box->SetBody("The gold beam needs 500 coins. Unlock it for this demo?")
        .SetCancel({}, "Not now")
        .ConfirmToClose(
            [locked, status] {
                if (Gui::ZumButton* b = locked.Get()) b->ResetState();
                Report(status, "Unlocked: GOLD BEAM clicks normally now");
            },
            "Unlock");
    box->Open();
}

void AddLockedButton(engine::GameObject& card, float y, const engine::Ref<DemoStatusLine>& status) {
    Gui::ZumButton& button = AddRowPill(card, "GoldBeam", PillStyle::Green, "GOLD BEAM", y,
                                        [status] { Report(status, "Clicked: GOLD BEAM"); });
    engine::GameObject& o = button.Object();
    // Locked: the pill greys out and a padlock shows on its left, the label moved aside for
    // it; unlocked, the label sits in the middle again. The label's rectangle leaves the
    // padlock's room, and the content offset centres it in every state but locked.
    engine::GameObject& padlock = Placed(o, "Padlock", {0, 0.5f}, {56, 4}, {56, 56});
    AddImage(padlock, "padlock").SetRaycastTarget(false);
    if (engine::GameObject* label = o.FindChild("Label"))
        label->GetComponent<engine::RectTransform>()->SetOffsetMin({84, 10});
    if (auto* offset = o.GetComponent<Gui::ZumButtonContentOffset>()) {
        offset->normalStateOffset = {-30, 0};
        offset->pressedStateOffset = {-30, -7};
        offset->lockedStateOffset = {0, 0};
    }
    auto& effects = o.AddComponent<Gui::ZumButtonDefaultEffects>();
    effects.lockedStateAdditionalContent = engine::Ref<engine::GameObject>(padlock);
    effects.pressedStateAlpha = 1;  // the pill art shows the press; no fading
    // The locked pill is the white art tinted slate, so the white label still reads.
    if (auto* swapper = o.GetComponent<Gui::ZumSpriteSwapper>();
        swapper && !swapper->sprites.empty())
        swapper->sprites[0].lockedState =
            UiSprite(o.GetScene().GetEngine(), "button_secondary_normal");
    auto& tint = o.AddComponent<Gui::ZumImageColorSwapper>();
    Gui::ImageColorStates colors;
    colors.lockedState = {0.55f, 0.59f, 0.68f, 1};
    tint.colors.push_back(colors);
    engine::Ref<Gui::ZumButton> ref(button);
    o.AddComponent<RunBeforeFirstFrame>().action = [ref, status] {
        if (Gui::ZumButton* b = ref.Get())
            b->ApplyLockedState([ref, status] { OfferUnlock(ref, status); });
    };
}

void BuildStatesCard(engine::GameObject& o, const engine::Ref<DemoStatusLine>& status) {
    AddSectionTitle(o, "StatesTitle", -140, "STATES");
    engine::GameObject& card = AddCard(o, "States", -170, 680);

    AddRowPill(card, "TapMe", PillStyle::Orange, "TAP ME", RowY(0),
               [status] { Report(status, "Clicked: TAP ME"); });
    AddCaption(card, "TapMeCaption", CAPTION_X, RowY(0), CAPTION_WIDTH,
               "Normal: a tap reports in the status line");

    Gui::ZumButton& hold = AddRowPill(card, "HoldMe", PillStyle::Orange, "HOLD ME", RowY(1),
                                      [status] { Report(status, "Released over it: clicked"); });
    auto& reporter = hold.Object().AddComponent<HoldReporter>();
    reporter.button = engine::Ref<Gui::ZumButton>(hold);
    reporter.status = status;
    AddCaption(card, "HoldMeCaption", CAPTION_X, RowY(1), CAPTION_WIDTH,
               "Pressed: hold it. Drag off: normal. Drag back: pressed. Release: click");

    const float choicesY = RowY(2) - 20;
    AddSplashChoices(card, choicesY, status);
    AddCaption(card, "ChoicesCaption", 560, choicesY, 390,
               "Selected: tap one; it turns gold, the others go normal");

    const float lockedY = choicesY - 170;
    AddLockedButton(card, lockedY, status);
    AddCaption(card, "GoldBeamCaption", CAPTION_X, lockedY, CAPTION_WIDTH,
               "Locked: a tap runs the locked action, not the click");
}

// --- the effects card -------------------------------------------------------------------------

void AddSleepingButton(engine::GameObject& card, float y,
                       const engine::Ref<DemoStatusLine>& status) {
    Gui::ZumButton& sleeping = AddRowPill(card, "TryMe", PillStyle::Orange, "TRY ME", y,
                                          [status] { Report(status, "Clicked: TRY ME"); });
    sleeping.SetInteractable(false);  // shown at alphaForNonInteractable from the start
    engine::Ref<Gui::ZumButton> ref(sleeping);
    Gui::ZumButton& toggle = AddZumPillButton(card, {.name = "ZumButton.Wake",
                                                     .style = PillStyle::White,
                                                     .label = "WAKE",
                                                     .anchor = {0, 1},
                                                     .position = {462, y},
                                                     .size = {150, 100}});
    engine::GameObject* label = toggle.Object().FindChild("Label");
    engine::Ref<engine::UiText> toggleText(label ? label->GetComponent<engine::UiText>() : nullptr);
    toggle.onClick.Add([ref, toggleText, status] {
        Gui::ZumButton* b = ref.Get();
        if (!b) return;
        b->SetInteractable(!b->Interactable());
        if (engine::UiText* t = toggleText.Get()) t->SetText(b->Interactable() ? "SLEEP" : "WAKE");
        Report(status, b->Interactable() ? "Interactable: TRY ME takes taps"
                                         : "Not interactable: taps do nothing");
    });
    AddCaption(card, "TryMeCaption", 560, y, 390,
               "Not interactable: faded to 0.25, taps do nothing. The switch toggles it");
}

Gui::Animation BounceAnimation() {
    Gui::AnimationPoint grow;
    grow.scaleAnimation = true;
    grow.scaleMultiplier = {1.14f, 1.14f};
    grow.time = 0.09f;
    grow.animFunctionType = Gui::AnimFunc::smoothStep;
    Gui::AnimationPoint settle;
    settle.scaleAnimation = true;
    settle.scaleMultiplier = {1, 1};
    settle.time = 0.22f;
    settle.animFunctionType = Gui::AnimFunc::springXY;
    Gui::Animation bounce;
    bounce.animationTrigger = Gui::ZumGuiAnimator::BOUNCE_TRIGGER;
    bounce.animationPoints = {grow, settle};
    return bounce;
}

void AddBounceButton(engine::GameObject& card, float y, const engine::Ref<DemoStatusLine>& status) {
    Gui::ZumButton& button = AddRowPill(card, "Bounce", PillStyle::Green, "BOUNCE", y,
                                        [status] { Report(status, "Clicked after the bounce"); });
    engine::GameObject& o = button.Object();
    // The default effects run the click through the object's animator, which waits for
    // the bounce to end.
    auto& effects = o.AddComponent<Gui::ZumButtonDefaultEffects>();
    effects.pressedStateAlpha = 1;
    auto& animations = o.AddComponent<Gui::UiAnimations>();
    animations.animations.push_back(BounceAnimation());
    auto& animator = o.AddComponent<Gui::ZumGuiAnimator>();
    animator.uiAnimator = engine::Ref<Gui::UiAnimations>(animations);
    animator.useBounce = true;
    AddCaption(card, "BounceCaption", CAPTION_X, y, CAPTION_WIDTH,
               "Bounce: the click runs once the bounce has played");
}

void AddFadeButton(engine::GameObject& card, float y, const engine::Ref<DemoStatusLine>& status) {
    Gui::ZumButton& button = AddRowPill(card, "Fade", PillStyle::Orange, "FADE", y,
                                        [status] { Report(status, "Clicked: FADE"); });
    engine::GameObject& o = button.Object();
    engine::GameObject* label = o.FindChild("Label");
    // The default effects move the label themselves (down 7 and a little smaller); the
    // kit's content offset would fight them, so it moves nothing here.
    if (auto* offset = o.GetComponent<Gui::ZumButtonContentOffset>())
        offset->pressedStateOffset = {0, 0};
    auto& effects = o.AddComponent<Gui::ZumButtonDefaultEffects>();
    effects.content = engine::Ref<engine::GameObject>(label);
    effects.onPointerDelta = {0, 7, 0};
    effects.scaleFactor = 0.92f;
    effects.pressedStateAlpha = -1;  // the shared default
    AddCaption(card, "FadeCaption", CAPTION_X, y, CAPTION_WIDTH,
               "Default effects: the shared pressed alpha (0.6), the label sinks");
}

void BuildEffectsCard(engine::GameObject& o, const engine::Ref<DemoStatusLine>& status) {
    AddSectionTitle(o, "EffectsTitle", -890, "EFFECTS");
    engine::GameObject& card = AddCard(o, "Effects", -920, 640);
    AddSleepingButton(card, RowY(0), status);
    AddBounceButton(card, RowY(1), status);
    AddFadeButton(card, RowY(2), status);
    AddPillButton(card, {.name = "Button.Standard",
                         .style = PillStyle::White,
                         .label = "STANDARD",
                         .anchor = {0, 1},
                         .position = {BUTTON_X, RowY(3)},
                         .size = BUTTON_SIZE,
                         .onClick = [status] { Report(status, "Clicked: the standard button"); }});
    AddCaption(card, "StandardCaption", CAPTION_X, RowY(3), CAPTION_WIDTH,
               "The standard button of the canvas keeps working beside it");
}

}  // namespace

void BuildButtonsScreen(GuiRoot& gui) {
    engine::GameObject& body = AddBody(AddWidgetScreen(
        gui,
        {.name = "Buttons", .title = "BUTTONS", .hint = "Press, drag off, drag back, release"}));
    engine::Ref<DemoStatusLine> status(AddStatusLine(body, -50, "Tap any button"));
    BuildStatesCard(body, status);
    BuildEffectsCard(body, status);
}

}  // namespace app::sampler
