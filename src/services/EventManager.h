// EventManager: the game's publish/subscribe bus. Publishers and subscribers
// share only an event name (exact, case-sensitive) and, for GUI events, the
// text form of the payload (GuiEventText).
//
// Three independent families of channels, one map each; the same name in two
// families names two unrelated channels:
//   plain events  no payload                      StartListening(name, callback())
//   data events   a ZumEventData (may be absent)  StartListening(name, callback(data))
//   GUI events    a text                          StartListening(name, callback(text))
//
// Rules:
// - A channel is created by the first subscription to its name and never
//   removed. Triggering never creates one; triggering a name without a channel
//   does nothing.
// - Triggering is synchronous and calls the channel's registrations in the
//   order they were added (engine::CallbackList: one removed during a trigger is
//   skipped if not yet reached; one added waits for the next trigger; triggers
//   may nest). Exceptions from listeners pass to the publisher.
// - A registration is identified by subscriber and handler (Callback::Bind), so
//   StopListening with a freshly bound callback removes every registration of
//   that handler. Registrations of destroyed components are never called.
// - Plain subscriptions need the manager component: with no EventManager in the
//   scene, StartListening for a plain event is lost (and Instance() logs the
//   missing manager). Data and GUI subscriptions work without it.
// - StopListening needs the manager too (Instance() for plain and GUI events,
//   Prepared() for data events); without it the registration stays.
// - The Listen* forms return a ScopedConnection that removes exactly that
//   registration when it goes out of scope, whether or not the manager exists.
//
// The maps are process-wide for the game; they live in the engine's per-engine
// state (engine.Service), which lasts the whole run and starts empty for each
// new engine (each test). Everything runs on the main thread.
#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>

#include "core/Manager.h"
#include "engine/core/CallbackList.h"
#include "services/ZumEventData.h"

namespace ZUM::Managers {

using PlainEventChannel = engine::CallbackList<>;
using ZumEventChannel = engine::CallbackList<const ZumEventData*>;
using GuiEventChannel = engine::CallbackList<const std::string&>;

/// The three maps (event name -> channel).
struct EventChannels {
    std::map<std::string, PlainEventChannel, std::less<>> eventDictionary;
    std::map<std::string, ZumEventChannel, std::less<>> zumEventDictionary;
    std::map<std::string, GuiEventChannel, std::less<>> guiEventDictionary;
};

class EventManager : public Manager<EventManager> {
    VANTLE_COMPONENT(EventManager)
  public:
    using PlainCallback = PlainEventChannel::CallbackType;
    using DataCallback = ZumEventChannel::CallbackType;
    using GuiCallback = GuiEventChannel::CallbackType;

    // --- plain events ---
    static void StartListening(std::string_view eventName, PlainCallback listener);
    static void StopListening(std::string_view eventName, const PlainCallback& listener);
    static void TriggerEvent(std::string_view eventName);
    /// Subscribes for as long as the returned connection lives (lost like StartListening
    /// when there is no manager: the connection is then empty).
    static engine::ScopedConnection Listen(std::string_view eventName, PlainCallback listener);

    // --- data events ---
    static void StartListening(std::string_view eventName, DataCallback listener);
    static void StopListening(std::string_view eventName, const DataCallback& listener);
    /// `data` may be null (an absent payload).
    static void TriggerEvent(std::string_view eventName, const ZumEventData* data);
    static void TriggerEvent(std::string_view eventName, const ZumEventData& data) {
        TriggerEvent(eventName, &data);
    }
    static engine::ScopedConnection Listen(std::string_view eventName, DataCallback listener);

    // --- GUI events ---
    static void StartListening(std::string_view eventName, GuiCallback listener);
    static void StopListening(std::string_view eventName, const GuiCallback& listener);
    static void TriggerGuiEvent(std::string_view eventName, const std::string& text);
    static void TriggerGuiEvent(std::string_view eventName, std::string_view text) {
        TriggerGuiEvent(eventName, std::string(text));
    }
    // Without this, a string literal would pick the bool overload.
    static void TriggerGuiEvent(std::string_view eventName, const char* text) {
        TriggerGuiEvent(eventName, std::string(text ? text : ""));
    }
    /// Sends "".
    static void TriggerGuiEvent(std::string_view eventName);
    /// Sends GuiEventText::FromFloat(value).
    static void TriggerGuiEvent(std::string_view eventName, float value);
    /// Sends "True" or "False".
    static void TriggerGuiEvent(std::string_view eventName, bool value);
    /// Other numbers have no GUI text form of their own: say which one you mean.
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, float> &&
             !std::same_as<T, bool>) static void TriggerGuiEvent(std::string_view eventName,
                                                                 T value) = delete;
    static engine::ScopedConnection Listen(std::string_view eventName, GuiCallback listener);

    // --- inspection (tests, developer tools) ---
    static bool HasPlainChannel(std::string_view eventName);
    static bool HasDataChannel(std::string_view eventName);
    static bool HasGuiChannel(std::string_view eventName);
    /// Registrations that a trigger would call now; 0 when there is no channel.
    static std::size_t GuiListenerCount(std::string_view eventName);
};

}  // namespace ZUM::Managers
