/*
 * Runs a button as a small state machine. Pointer events and the public state calls become
 * interactions for ApplyProperAction, which checks them against the current state, drives the
 * effects found in OnCreated and updates the state. Presses, drags and releases are also passed to
 * an enclosing scroll view, and a press that drags far enough there no longer counts as a click.
 * SetInteractable works beside the table: it changes the look through the canvas group, and while
 * it is off the table ignores every interaction.
 */
#include "gui/buttons/ZumButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "gui/seams/GuiSounds.h"

namespace Gui {

ZumButton::ZumButton()
    : ClickSoundOnClickAction([] { GuiSounds::PlayButtonOnClickAction(); }),
      ClickSoundOnPressAction([] { GuiSounds::PlayButtonOnPressAction(); }) {}

// Fields are listed by hand, so a new one that copies should keep must be added here. The effects,
// the canvas group and the drag tracking are left out: OnCreated finds the first two on the copy's
// own object.
ZumButton::ZumButton(const ZumButton& other)
    : engine::Component(other),
      alphaForNonInteractable(other.alphaForNonInteractable),
      onClick(other.onClick),
      ClickSoundEnabled(other.ClickSoundEnabled),
      ClickSoundOnClickAction(other.ClickSoundOnClickAction),
      ClickSoundOnPressAction(other.ClickSoundOnPressAction),
      clickActionIfLocked(other.clickActionIfLocked),
      state(other.state),
      lastInteractionState(other.lastInteractionState),
      interactable(other.interactable) {}

void ZumButton::OnCreated() {
    engine::GameObject& object = Object();
    effects = object.GetComponent<IZumBtnEffects>();
    additionalEffects.clear();
    for (IZumBtnAdditionalEffects* effect : object.GetComponents<IZumBtnAdditionalEffects>())
        additionalEffects.emplace_back(effect);
    engine::CanvasGroup* group = object.GetComponent<engine::CanvasGroup>();
    if (!group) group = &object.AddComponent<engine::CanvasGroup>();
    canvasGroup = group;
    // The group is enabled only while the button is not interactable, the same rule
    // ShowInteractableLook follows.
    group->SetEnabled(!interactable);
    group->SetAlpha(alphaForNonInteractable);
    AdditionalPrepare();
}

// An interactable button that goes inactive in mid-press returns to normal, so it does not come
// back looking pressed; selected and locked survive.
void ZumButton::OnDeactivated() {
    if (state == BtnState::pressed) ApplyProperAction(BtnInteractionState::forceNormal);
}

// --- pointer events -------------------------------------------------------------------------

void ZumButton::OnPointerEnter(const engine::PointerEventData&) {
    ApplyProperAction(BtnInteractionState::onPointerEnter);
}
void ZumButton::OnPointerDown(const engine::PointerEventData& data) {
    pressedAt_ = data.position;
    // Clears what an earlier drag may have left when no click followed it; otherwise the next real
    // click would be swallowed.
    draggedAway_ = false;
    if (engine::ScrollRect* scroll = EnclosingScrollView()) scroll->OnPointerDown(data);
    ApplyProperAction(BtnInteractionState::onPointerDown);
}
void ZumButton::OnPointerDrag(const engine::PointerEventData& data) {
    engine::ScrollRect* scroll = EnclosingScrollView();
    if (!scroll) return;
    scroll->OnPointerDrag(data);
    const engine::Vec2 moved = data.position - pressedAt_;
    // Squared lengths are compared, which saves a square root: a move of 3 by 4 pixels gives 25
    // against the squared threshold. The flag makes this happen once per press.
    if (!draggedAway_ &&
        moved.x * moved.x + moved.y * moved.y > DRAG_THRESHOLD_PIXELS * DRAG_THRESHOLD_PIXELS) {
        draggedAway_ = true;
        // Leaving the pressed state here also turns the later release into a no-op in the table. A
        // selected or locked button keeps its look while the view scrolls.
        if (state == BtnState::pressed) ApplyProperAction(BtnInteractionState::forceNormal);
    }
}
void ZumButton::OnPointerExit(const engine::PointerEventData&) {
    ApplyProperAction(BtnInteractionState::onPointerExit);
}
void ZumButton::OnPointerUp(const engine::PointerEventData& data) {
    if (engine::ScrollRect* scroll = EnclosingScrollView()) scroll->OnPointerUp(data);
    ApplyProperAction(BtnInteractionState::onPointerUp);
}
void ZumButton::OnPointerClick(const engine::PointerEventData&) {
    // Reading and clearing in one step means one drag cancels one click.
    if (std::exchange(draggedAway_, false)) return;  // the press scrolled the view instead
    ApplyProperAction(BtnInteractionState::onPointerClick, &onClick);
}

engine::ScrollRect* ZumButton::EnclosingScrollView() const {
    // The nearest ancestor with a ScrollRect decides: if that one is inactive or disabled the
    // result is null, and the search does not go on to an outer view.
    for (engine::GameObject* o = Object().Parent(); o; o = o->Parent())
        if (auto* scroll = o->GetComponent<engine::ScrollRect>())
            return scroll->IsActiveAndEnabled() ? scroll : nullptr;
    return nullptr;
}
// Clicks with the given callbacks in place of onClick under the same state rules, but without the
// drag check.
void ZumButton::OnPointerClick(engine::CallbackList<>& ev) {
    ApplyProperAction(BtnInteractionState::onPointerClick, &ev);
}

// --- properties and state operations --------------------------------------------------------

void ZumButton::SetInteractable(bool value) {
    interactable = value;
    ShowInteractableLook();
}

void ZumButton::ShowInteractableLook() {
    engine::CanvasGroup* group = canvasGroup.Get();
    // With no group yet, only the flag is kept, and OnCreated applies it when it sets the group
    // up.
    if (!group) return;
    group->SetEnabled(!interactable);
    group->SetAlpha(interactable ? 1.0f : alphaForNonInteractable);
}

void ZumButton::ApplyLockedState(Action action) {
    // The action stays stored after the lock ends, but is consulted only while the state is
    // locked. An empty one leaves locked clicks with at most the sound.
    clickActionIfLocked = std::move(action);
    ApplyProperAction(BtnInteractionState::forceLocked);
}

void ZumButton::ApplyLockedStateWithoutChangeBtnGui(Action action) {
    clickActionIfLocked = std::move(action);
    ApplyProperAction(BtnInteractionState::forceLockedWithoutChangeBtnGui);
}

void ZumButton::ApplySelectedState(bool active) {
    ApplyProperAction(active ? BtnInteractionState::forceSelected
                             : BtnInteractionState::forceNormal);
}

void ZumButton::ResetState() {
    ApplyProperAction(BtnInteractionState::forceNormal);
}

// --- the table ------------------------------------------------------------------------------

void ZumButton::ApplyProperAction(BtnInteractionState interaction, engine::CallbackList<>* ev) {
    // This stops the forced transitions too, so ResetState or ApplySelectedState changes nothing
    // while the button is not interactable.
    if (!interactable) return;
    using I = BtnInteractionState;
    switch (interaction) {
        case I::onPointerEnter:
            // Pressed at this point means the pointer left during a press and has come back, so
            // the pressed look is restored.
            if (state != BtnState::pressed) return;
            ApplyPressed();
            break;
        case I::onPointerDown:
            if (state != BtnState::normal && state != BtnState::pressed) return;
            ApplyPressed();
            state = BtnState::pressed;
            if (ClickSoundEnabled && ClickSoundOnPressAction) ClickSoundOnPressAction();
            break;
        case I::onPointerUp:
            if (state != BtnState::pressed) return;
            ApplyNormal();
            state = BtnState::normal;
            break;
        case I::onPointerExit:
            if (state != BtnState::pressed) return;
            ApplyNormal();  // the state stays pressed: coming back shows pressed again
            break;
        case I::onPointerClick:
            // Placed before the state checks, so selected and locked buttons make the click sound
            // as well.
            if (ClickSoundEnabled && ClickSoundOnClickAction) ClickSoundOnClickAction();
            if (state == BtnState::selected) return;  // not recorded
            if (state == BtnState::locked) {
                if (clickActionIfLocked) clickActionIfLocked();
            } else if (ev) {
                // With a main effects component the callbacks are handed over and not invoked
                // here, which lets the effect decide when they run.
                if (IZumBtnEffects* main = effects.Get())
                    main->OnPointerClick(*ev);
                else
                    ev->Invoke();
            }
            break;
        case I::forceNormal:
            ApplyNormal();
            state = BtnState::normal;
            break;
        case I::forceSelected:
            ApplySelected();
            state = BtnState::selected;
            break;
        case I::forceLocked:
            ApplyLocked();
            state = BtnState::locked;
            break;
        case I::forceLockedWithoutChangeBtnGui:
            // No Apply call, so the button keeps its previous look while its clicks follow the
            // locked rules.
            state = BtnState::locked;
            break;
    }
    // The early returns above skip this, so ignored interactions leave the last one in place. It
    // is also written after the click callbacks: if one of them calls ResetState, the recorded
    // value still ends up as onPointerClick.
    lastInteractionState = interaction;
}

// --- showing a state ------------------------------------------------------------------------

void ZumButton::ApplyNormal() {
    // The main effect goes first, then the additional ones in the order found; each reference is
    // checked again at every use.
    if (IZumBtnEffects* main = effects.Get()) main->ApplyNormalState();
    for (auto& effect : additionalEffects)
        if (IZumBtnAdditionalEffects* e = effect.Get()) e->ApplyNormalState();
}

void ZumButton::ApplyPressed() {
    if (IZumBtnEffects* main = effects.Get()) main->ApplyPressedState();
    for (auto& effect : additionalEffects)
        if (IZumBtnAdditionalEffects* e = effect.Get()) e->ApplyPressedState();
}

void ZumButton::ApplySelected() {
    if (IZumBtnEffects* main = effects.Get()) main->ApplySelectedState();
    for (auto& effect : additionalEffects)
        if (IZumBtnAdditionalEffects* e = effect.Get()) e->ApplySelectedState();
}

void ZumButton::ApplyLocked() {
    if (IZumBtnEffects* main = effects.Get()) main->ApplyLockedState();
    for (auto& effect : additionalEffects)
        if (IZumBtnAdditionalEffects* e = effect.Get()) e->ApplyLockedState();
}

}  // namespace Gui
