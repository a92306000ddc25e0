// Passes a GUI event's text, unchanged, to its callback list.
//
// Subscribes when activated and unsubscribes when deactivated, unless
// alwaysListen is set: then only StartListening() subscribes it (start-up calls
// it for every such listener under the GUI root, inactive ones included), and it
// keeps receiving its event while its screen is closed. Destruction always
// unsubscribes (while the bus is prepared).
#pragma once

#include <string>

#include "services/GuiEventListenerBase.h"

/// Callbacks take the text.
using StringGuiEvent = engine::CallbackList<const std::string&>;

class StringGuiEventListener : public GuiEventListenerBase {
    VANTLE_COMPONENT(StringGuiEventListener)
  public:
    /// Subscribes EventWrapper to updateEventName (replacing an earlier registration).
    void StartListening();
    /// Calls guiEvent with the text.
    void EventWrapper(const std::string& value);

    StringGuiEvent guiEvent;

    /// A copy of a template calls the copy's bound handlers, not the template's.
    void RemapReferences(engine::ReferenceRemapper& map) override { guiEvent.RemapReferences(map); }

  protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
};
