/*
 * Relays a string GUI event from the bus to guiEvent, with alwaysListen deciding whether
 * activation controls the subscription.
 */
#include "services/StringGuiEventListener.h"

void StringGuiEventListener::StartListening() {
    Subscribe(ZUM::Managers::EventManager::GuiCallback::Bind(
        *this, &StringGuiEventListener::EventWrapper));
}

void StringGuiEventListener::EventWrapper(const std::string& value) {
    guiEvent.Invoke(value);
}

void StringGuiEventListener::OnActivated() {
    if (!alwaysListen) StartListening();
}

void StringGuiEventListener::OnDeactivated() {
    if (!alwaysListen) UnsubscribeIfBusPrepared();
}

void StringGuiEventListener::OnDestroyed() {
    // alwaysListen is not asked here, because the handler is bound to this object and must not
    // outlive it.
    UnsubscribeIfBusPrepared();
}
