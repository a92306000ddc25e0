/*
 * While active, turns each GUI event text it receives into a float and invokes a callback list
 * with it; deactivation and destruction both unsubscribe.
 */
#include "services/FloatGuiEventListener.h"

#include "services/GuiEventText.h"

void FloatGuiEventListener::EventWrapper(const std::string& value) {
    EventWrapper(guiEvent, value);
}

void FloatGuiEventListener::EventWrapper(FloatGuiEvent& innerAction, const std::string& value) {
    innerAction.Invoke(ZUM::Managers::GuiEventText::ToFloat(value));
}

void FloatGuiEventListener::OnActivated() {
    using Handler = void (FloatGuiEventListener::*)(const std::string&);
    // Bind needs the cast because EventWrapper has two overloads; the bus supplies only the text.
    Subscribe(ZUM::Managers::EventManager::GuiCallback::Bind(
        *this, static_cast<Handler>(&FloatGuiEventListener::EventWrapper)));
}

void FloatGuiEventListener::OnDeactivated() {
    UnsubscribeIfBusPrepared();
}

void FloatGuiEventListener::OnDestroyed() {
    UnsubscribeIfBusPrepared();
}
