// The canvas's standard button: an interactable flag, a click callback list
// and a pressed look. Clicks come from the UiEventSystem (see PointerEvents.h);
// a button reacts only while it is active and enabled and it and every
// enclosing alpha group are interactable. Toggling interactable off and on
// clears a pressed or highlighted look; so does deactivating the button (a
// pressed button that is deactivated comes back normal). Navigation
// (keyboard/controller) is a mode that can only be turned off here ("none"),
// as the GUI asks.
//
// Look: Disabled while it does not react; Pressed while pressed with the
// pointer over it; Highlighted while the pointer is over it; else Normal. With
// the colour-tint transition (the default) the look is shown by tinting the
// target graphic (the first UiGraphic on the button's object unless set),
// through the graphic's state tint, updated in the button's frame hook.
#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class UiGraphic;

class Button : public Component, public PointerHandler {
    VANTLE_COMPONENT(Button)
  public:
    enum class Navigation { Automatic, None };
    enum class Look { Normal, Highlighted, Pressed, Disabled };
    enum class Transition { None, ColorTint };
    /// The tints of each look (multiplied with the target graphic's own colour).
    struct LookColors {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    Navigation GetNavigation() const { return navigation_; }
    void SetNavigation(Navigation n) { navigation_ = n; }
    Look CurrentLook() const;
    /// The click list: callbacks run in the order added; removal by identity (CallbackList).
    CallbackList<>& OnClick() { return onClick_; }
    /// Runs the click list as a real click would: only while the button reacts.
    void Click();
    /// Whether pointer events have an effect now (see the header).
    bool Reacts() const;

    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const LookColors& Colors() const { return colors_; }
    void SetColors(const LookColors& c) { colors_ = c; }
    /// The graphic the colour tint goes to (none: the first UiGraphic on this object).
    void SetTargetGraphic(UiGraphic* graphic);
    UiGraphic* TargetGraphic() const;

    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override;
    void RemapReferences(ReferenceRemapper& map) override;

  private:
    void ClearPointerState();
    void ShowLook();

    bool interactable_ = true;
    Navigation navigation_ = Navigation::Automatic;
    Transition transition_ = Transition::ColorTint;
    LookColors colors_;
    Ref<UiGraphic> target_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    CallbackList<> onClick_;
};

}  // namespace engine
