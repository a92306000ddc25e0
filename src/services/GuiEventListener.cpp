/*
 * Binds EventWrapper to the bus on activation and gives the registration up on deactivation or
 * destruction, whichever comes first, provided the bus is prepared.
 */
#include "services/GuiEventListener.h"

void GuiEventListener::EventWrapper(const std::string& value) {
    (void)value;
    guiEvent.Invoke();
}

void GuiEventListener::OnActivated() {
    Subscribe(
        ZUM::Managers::EventManager::GuiCallback::Bind(*this, &GuiEventListener::EventWrapper));
}

void GuiEventListener::OnDeactivated() {
    UnsubscribeIfBusPrepared();
}

void GuiEventListener::OnDestroyed() {
    UnsubscribeIfBusPrepared();
}
