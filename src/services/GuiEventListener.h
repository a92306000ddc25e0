// Calls its callback list whenever its GUI event arrives; the text is ignored.
// Subscribed while active.
#pragma once

#include <string>

#include "services/GuiEventListenerBase.h"

class GuiEventListener : public GuiEventListenerBase {
    VANTLE_COMPONENT(GuiEventListener)
  public:
    /// Calls guiEvent.
    void EventWrapper(const std::string& value);

    engine::CallbackList<> guiEvent;

    /// A copy of a template calls the copy's bound handlers, not the template's.
    void RemapReferences(engine::ReferenceRemapper& map) override { guiEvent.RemapReferences(map); }

  protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
};
