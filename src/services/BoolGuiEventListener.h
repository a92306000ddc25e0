// Passes a GUI event's text, read as a boolean (GuiEventText::ToBool: "True" /
// "False" in any case, surrounding white space ignored, anything else false),
// to its callback list. Subscribed while active.
#pragma once

#include <string>

#include "services/GuiEventListenerBase.h"

/// Callbacks take the boolean.
using BoolGuiEvent = engine::CallbackList<bool>;

class BoolGuiEventListener : public GuiEventListenerBase {
    VANTLE_COMPONENT(BoolGuiEventListener)
  public:
    /// Calls guiEvent with the text read as a boolean.
    void EventWrapper(const std::string& value);
    /// Calls `innerAction` instead of guiEvent.
    void EventWrapper(BoolGuiEvent& innerAction, const std::string& value);

    BoolGuiEvent guiEvent;

    /// A copy of a template calls the copy's bound handlers, not the template's.
    void RemapReferences(engine::ReferenceRemapper& map) override { guiEvent.RemapReferences(map); }

  protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
};
