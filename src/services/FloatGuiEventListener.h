// Passes a GUI event's text, read as a number with the rules the float publisher
// writes by (GuiEventText::ToFloat; text that does not parse gives 0), to its
// callback list. Subscribed while active.
#pragma once

#include <string>

#include "services/GuiEventListenerBase.h"

/// Callbacks take the number.
using FloatGuiEvent = engine::CallbackList<float>;

class FloatGuiEventListener : public GuiEventListenerBase {
    VANTLE_COMPONENT(FloatGuiEventListener)
  public:
    /// Calls guiEvent with the text read as a number.
    void EventWrapper(const std::string& value);
    /// Calls `innerAction` instead of guiEvent.
    void EventWrapper(FloatGuiEvent& innerAction, const std::string& value);

    FloatGuiEvent guiEvent;

    /// A copy of a template calls the copy's bound handlers, not the template's.
    void RemapReferences(engine::ReferenceRemapper& map) override { guiEvent.RemapReferences(map); }

  protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
};
