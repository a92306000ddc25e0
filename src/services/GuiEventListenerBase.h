// The common base of the GUI event listener components: small components put
// on GUI elements that subscribe to one GUI event (updateEventName) and pass
// the payload, turned into their own type, to a callback list filled by the
// scene (for example: set a label's text, set a toggle).
//
// Each listener keeps at most one registration, its own EventWrapper on the GUI
// channel updateEventName: subscribing again replaces it. When and whether it
// subscribes and unsubscribes is each listener's rule (activation,
// deactivation, destruction). Unsubscribing only happens while the bus is
// prepared (Manager<EventManager>::Prepared()); otherwise (scene teardown) the
// registration stays, but it is never called once the listener is destroyed,
// and it is dropped when the listener is freed.
#pragma once

#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "services/EventManager.h"

class GuiEventListenerBase : public engine::Component {
  public:
    GuiEventListenerBase() = default;
    /// A copy has the same settings and no registration of its own yet.
    GuiEventListenerBase(const GuiEventListenerBase& other)
        : engine::Component(other),
          updateEventName(other.updateEventName),
          alwaysListen(other.alwaysListen) {}

    /// Whether this listener's registration is in place.
    bool IsListening() const { return registration_.Connected(); }

    /// The GUI event name to listen to.
    std::string updateEventName;
    /// Only honoured by StringGuiEventListener: keep listening while inactive.
    bool alwaysListen = false;

  protected:
    /// Subscribes `handler` (this listener's bound EventWrapper) to updateEventName,
    /// replacing this listener's previous registration.
    void Subscribe(ZUM::Managers::EventManager::GuiCallback handler);
    /// Removes this listener's registration when the bus is prepared.
    void UnsubscribeIfBusPrepared();

  private:
    engine::ScopedConnection registration_;
};
