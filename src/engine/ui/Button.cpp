/*
 * Keeps two pointer flags, inside and down, and derives the button's look from them and from
 * whether it reacts at the moment. The pointer handlers update a flag and then call ShowLook,
 * which writes the matching tint to the target graphic. Click tests Reacts again, so a call from
 * code obeys the same rule as a real click.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

bool Button::Reacts() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::EffectiveInteractable(Object());
}

Button::Look Button::CurrentLook() const {
    if (!Reacts()) return Look::Disabled;
    // Both flags are needed: a press dragged off the button looks Normal, and Pressed again if the
    // pointer returns before release.
    if (pointerDown_ && pointerInside_) return Look::Pressed;
    if (pointerInside_) return Look::Highlighted;
    return Look::Normal;
}

void Button::SetInteractable(bool value) {
    interactable_ = value;
    // Going non-interactable forgets the pointer, so turning it back on shows it normal.
    if (!value) ClearPointerState();
    ShowLook();
}

void Button::ClearPointerState() {
    pointerInside_ = false;
    pointerDown_ = false;
}

void Button::SetTargetGraphic(UiGraphic* graphic) {
    target_ = graphic;
    ShowLook();
}

UiGraphic* Button::TargetGraphic() const {
    if (UiGraphic* g = target_.Get()) return g;
    return Object().GetComponent<UiGraphic>();
}

void Button::ShowLook() {
    if (transition_ != Transition::ColorTint) return;
    UiGraphic* g = TargetGraphic();
    if (!g) return;
    switch (CurrentLook()) {
        case Look::Normal:
            g->SetStateTint(colors_.normal);
            break;
        case Look::Highlighted:
            g->SetStateTint(colors_.highlighted);
            break;
        case Look::Pressed:
            g->SetStateTint(colors_.pressed);
            break;
        case Look::Disabled:
            g->SetStateTint(colors_.disabled);
            break;
    }
}

void Button::Click() {
    if (Reacts()) onClick_.Invoke();
}

void Button::OnPointerEnter(const PointerEventData&) {
    // Recorded even while the button does not react, so it shows Highlighted at once if an
    // enclosing group turns interactable under the pointer.
    pointerInside_ = true;
    ShowLook();
}

void Button::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    ShowLook();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!Reacts()) return;
    pointerDown_ = true;
    ShowLook();
}

void Button::OnPointerUp(const PointerEventData&) {
    pointerDown_ = false;
    ShowLook();
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

void Button::OnActivated() {
    ShowLook();
}

void Button::OnFrame() {
    // Alpha groups above can change without telling the button.
    ShowLook();
}

void Button::OnDeactivated() {
    ClearPointerState();
    // Writes the normal tint directly, since ShowLook would pick the disabled one for a button
    // that is no longer active.
    if (transition_ == Transition::ColorTint)
        if (UiGraphic* g = TargetGraphic()) g->SetStateTint(colors_.normal);
}

void Button::RemapReferences(ReferenceRemapper& map) {
    map.Remap(target_);
    onClick_.RemapReferences(map);
}

}  // namespace engine
