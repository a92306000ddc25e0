/*
 * While active, turns each GUI event text it receives into a bool and invokes a callback list with
 * it; deactivation and destruction both unsubscribe.
 */
#include "services/BoolGuiEventListener.h"

#include "services/GuiEventText.h"

void BoolGuiEventListener::EventWrapper(const std::string& value) {
    EventWrapper(guiEvent, value);
}

void BoolGuiEventListener::EventWrapper(BoolGuiEvent& innerAction, const std::string& value) {
    innerAction.Invoke(ZUM::Managers::GuiEventText::ToBool(value));
}

void BoolGuiEventListener::OnActivated() {
    using Handler = void (BoolGuiEventListener::*)(const std::string&);
    // The cast picks the one-argument EventWrapper, whose name alone is ambiguous.
    Subscribe(ZUM::Managers::EventManager::GuiCallback::Bind(
        *this, static_cast<Handler>(&BoolGuiEventListener::EventWrapper)));
}

void BoolGuiEventListener::OnDeactivated() {
    UnsubscribeIfBusPrepared();
}

void BoolGuiEventListener::OnDestroyed() {
    UnsubscribeIfBusPrepared();
}
