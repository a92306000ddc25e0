// The canvas's standard button: an interactable flag, a click callback list
// and a pressed look. Clicks come from the UiEventSystem (see PointerEvents.h);
// a button reacts only while it and every enclosing alpha group are
// interactable. Toggling interactable off and on clears a pressed or
// highlighted look. Navigation (keyboard/controller) is a mode that can only be
// turned off here ("none"), as the GUI asks.
#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Button : public Component, public PointerHandler {
    VANTLE_COMPONENT(Button)
  public:
    enum class Navigation { Automatic, None };
    enum class Look { Normal, Highlighted, Pressed, Disabled };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    Navigation GetNavigation() const { return navigation_; }
    void SetNavigation(Navigation n) { navigation_ = n; }
    Look CurrentLook() const { return look_; }
    /// The click list: callbacks run in the order added; removal by identity (CallbackList).
    CallbackList<>& OnClick() { return onClick_; }
    /// Runs the click list as a real click would (for tools and tests).
    void Click();

    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    void OnDeactivated() override;

  private:
    bool Reacts() const;
    bool interactable_ = true;
    Navigation navigation_ = Navigation::Automatic;
    Look look_ = Look::Normal;
    CallbackList<> onClick_;
};

}  // namespace engine
