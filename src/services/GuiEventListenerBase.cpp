/*
 * Keeps the bus connection in registration_, so derived listeners choose only the handler and the
 * moment, while removal depends on Prepared().
 */
#include "services/GuiEventListenerBase.h"

void GuiEventListenerBase::Subscribe(ZUM::Managers::EventManager::GuiCallback handler) {
    registration_ = ZUM::Managers::EventManager::Listen(updateEventName, std::move(handler));
}

void GuiEventListenerBase::UnsubscribeIfBusPrepared() {
    if (ZUM::Managers::Manager<ZUM::Managers::EventManager>::Prepared()) registration_.Disconnect();
}
