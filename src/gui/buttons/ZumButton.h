// ZumButton: the GUI's own button. It receives the pointer events of its
// object, keeps a small state machine (normal, pressed, selected, locked),
// plays the press and click sounds, runs its click callbacks (through the
// main effect, which may delay them for a bounce) and tells every effect
// component on its object which state to show.
//
// Order and lifetime:
// - When created it collects the effect components of its object (component
//   order) and its alpha group (adding one when there is none), so effects must
//   be on the object by then. The alpha group is enabled only while the button
//   is not interactable, at alphaForNonInteractable.
// - Pointer events arrive in the frame's UI phase; up comes before click, so a
//   click finds a pressed button already normal. Leaving while pressed shows
//   the normal look but keeps the pressed state; coming back shows pressed again.
// - While not interactable every interaction, forced ones too, does nothing.
// - Deactivating a pressed button makes it normal; other states persist.
// - Inside a scroll view (an engine::ScrollRect above it) the button passes its
//   press, drags and release on to the view, so a list of buttons scrolls from
//   anywhere; a press that moves more than DRAG_THRESHOLD_PIXELS becomes a
//   scroll and no click.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "gui/InterfaceRef.h"
#include "gui/buttons/BtnState.h"
#include "gui/buttons/ZumButtonEffects.h"

namespace engine {
class ScrollRect;
}

namespace Gui {

class ZumButton : public engine::Component, public engine::PointerHandler {
    VANTLE_COMPONENT(ZumButton)
  public:
    using Action = std::function<void()>;
    /// How far (screen pixels) a press inside a scroll view may move and still be a click.
    static constexpr float DRAG_THRESHOLD_PIXELS = 16;

    // --- found when created ---
    InterfaceRef<IZumBtnEffects> effects;
    std::vector<InterfaceRef<IZumBtnAdditionalEffects>> additionalEffects;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // --- editor-set fields ---
    /// Alpha of the button while it is not interactable.
    float alphaForNonInteractable = 0.25f;
    /// The click callbacks.
    engine::CallbackList<> onClick;

    ZumButton();
    ZumButton(const ZumButton& other);

    // --- pointer events ---
    void OnPointerEnter(const engine::PointerEventData&) override;
    void OnPointerDown(const engine::PointerEventData&) override;
    void OnPointerExit(const engine::PointerEventData&) override;
    void OnPointerUp(const engine::PointerEventData&) override;
    void OnPointerDrag(const engine::PointerEventData&) override;
    /// A click that runs onClick.
    void OnPointerClick(const engine::PointerEventData&) override;
    /// A click that runs `ev` instead of onClick.
    void OnPointerClick(engine::CallbackList<>& ev);

    // --- properties ---
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool ClickSoundEnabled = true;
    /// The click sound (default: the GUI's button click sound).
    Action ClickSoundOnClickAction;
    /// The press sound (default: the GUI's button press sound).
    Action ClickSoundOnPressAction;
    BtnState CurrentState() const { return state; }
    BtnInteractionState LastInteractionState() const { return lastInteractionState; }

    // --- state operations ---
    /// Stores the locked-click action, then forces the locked look and state.
    void ApplyLockedState(Action clickActionIfLocked);
    /// Stores the locked-click action; when interactable, the state becomes locked, look unchanged.
    void ApplyLockedStateWithoutChangeBtnGui(Action clickActionIfLocked);
    /// Selected when `active`, else normal.
    void ApplySelectedState(bool active);
    void ResetState();

    void OnCreated() override;
    void OnDeactivated() override;
    /// A copy of a template runs the copy's bound click handlers, not the template's.
    void RemapReferences(engine::ReferenceRemapper& map) override { onClick.RemapReferences(map); }

  protected:
    /// For subclasses: runs at the end of creation.
    virtual void AdditionalPrepare() {}

    /// The interaction table: what one interaction does in the current state.
    void ApplyProperAction(BtnInteractionState interaction, engine::CallbackList<>* ev = nullptr);

    void ApplyNormal();
    void ApplyPressed();
    void ApplySelected();
    void ApplyLocked();

    Action clickActionIfLocked;
    BtnState state = BtnState::normal;
    BtnInteractionState lastInteractionState = BtnInteractionState::onPointerUp;
    bool interactable = true;

  private:
    void ShowInteractableLook();
    engine::ScrollRect* EnclosingScrollView() const;

    engine::Vec2 pressedAt_{};
    bool draggedAway_ = false;
};

}  // namespace Gui
