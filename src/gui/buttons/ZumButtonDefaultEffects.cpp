/*
 * Draws a button's looks from the position and scale its content had at creation, so repeated
 * presses do not add up. The locked look is the normal look with the overlay on, and the pressed
 * look can also dim the alpha group. Clicks are handed to the object's animator when it has one,
 * otherwise they run at once.
 */
#include "gui/buttons/ZumButtonDefaultEffects.h"

#include "engine/core/GameObject.h"
#include "gui/UiTransformAccess.h"
#include "gui/animations/IGuiAnimator.h"
#include "gui/buttons/ZumButton.h"

namespace Gui {

void ZumButtonDefaultEffects::OnCreated() {
    engine::GameObject& object = Object();
    canvasGroup = object.GetComponent<engine::CanvasGroup>();
    zumButton = object.GetComponent<ZumButton>();
    if (engine::GameObject* c = content.Get()) {
        initialLocalPos = UiTransformAccess::LocalPosition(*c);
        initialLocalScale = c->LocalScale();
    }
    if (IGuiAnimator* animator = object.GetComponent<IGuiAnimator>()) animator->Prepare();
    ShowLockedContent(false);
}

void ZumButtonDefaultEffects::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(content);
    map.Remap(lockedStateAdditionalContent);
    map.Remap(canvasGroup);
    map.Remap(zumButton);
}

engine::CanvasGroup* ZumButtonDefaultEffects::Group() {
    // The button adds the group when it is created, which may be after this component.
    if (!canvasGroup) canvasGroup = Object().GetComponent<engine::CanvasGroup>();
    return canvasGroup.Get();
}

void ZumButtonDefaultEffects::ShowLockedContent(bool show) {
    if (engine::GameObject* extra = lockedStateAdditionalContent.Get()) extra->SetActive(show);
}

void ZumButtonDefaultEffects::ApplyNormalState() {
    ShowLockedContent(false);
    if (engine::GameObject* c = content.Get()) {
        UiTransformAccess::SetLocalPosition(*c, initialLocalPos);
        c->SetLocalScale(initialLocalScale);
    }
    // A value still below 0 means no press has dimmed the group yet, so its alpha is left as it
    // is.
    if (pressedStateAlpha >= 0 && pressedStateAlpha < 1)
        if (engine::CanvasGroup* group = Group()) group->SetAlpha(1);
}

void ZumButtonDefaultEffects::ApplyPressedState() {
    ShowLockedContent(false);
    if (engine::GameObject* c = content.Get()) {
        UiTransformAccess::SetLocalPosition(*c, initialLocalPos - onPointerDelta);
        c->SetLocalScale(initialLocalScale * scaleFactor);
    }
    // With a shared default of 0.6, a value of -1 becomes 0.6 here and stays, which is also what
    // makes ApplyNormalState restore the alpha afterwards.
    if (pressedStateAlpha < 0) pressedStateAlpha = defaultPressedStateAlpha;
    if (pressedStateAlpha < 1)
        if (engine::CanvasGroup* group = Group()) {
            group->SetAlpha(pressedStateAlpha);
            // The button keeps the group disabled while it is interactable, so the pressed alpha
            // needs it switched on.
            group->SetEnabled(true);
        }
}

void ZumButtonDefaultEffects::ApplyLockedState() {
    // Comes first because it hides the overlay that the next line shows.
    ApplyNormalState();
    ShowLockedContent(true);
}

void ZumButtonDefaultEffects::OnPointerClick(engine::CallbackList<>& ev) {
    if (IGuiAnimator* animator = Object().GetComponent<IGuiAnimator>()) {
        // The callbacks as they are now; they run when the bounce ends.
        animator->BounceClick([callbacks = ev]() mutable { callbacks.Invoke(); });
        return;
    }
    ev.Invoke();
}

}  // namespace Gui
