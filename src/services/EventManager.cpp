/*
 * Implements the bus as thin public methods over shared helpers. Channels fetches the current
 * engine's maps, and Subscribe, Stop and Trigger take a pointer to one map member, so one body
 * serves the plain, data and GUI families. Subscribe alone creates channels; Stop, Trigger and the
 * inspection methods only look them up. The manager checks sit in the public methods, since they
 * differ by family.
 */
#include "services/EventManager.h"

#include "engine/core/Assert.h"
#include "services/GuiEventText.h"

namespace ZUM::Managers {

namespace {

// Null when no engine is current, for instance during shutdown, so callers test the result before
// touching a map.
EventChannels* Channels() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? &engine->Service<EventChannels>() : nullptr;
}

template <class Map>
auto* Find(Map& map, std::string_view name) {
    // The maps use std::less<>, so a string_view is looked up without building a std::string.
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

template <class Map>
auto& FindOrCreate(Map& map, std::string_view name) {
    auto it = map.find(name);
    // The key string is built only for a new name; later subscriptions reuse the existing channel.
    if (it == map.end()) it = map.emplace(std::string(name), typename Map::mapped_type{}).first;
    return it->second;
}

// StartListening discards the returned Connection and the registration stays; Listen turns it into
// a ScopedConnection, which removes it when destroyed. With no engine the Connection is empty.
template <class Map, class Callback>
engine::Connection Subscribe(Map EventChannels::*map, std::string_view name, Callback listener) {
    EventChannels* channels = Channels();
    VANTLE_CHECK_OR_RETURN(channels != nullptr, "EventManager: subscribing needs a running engine",
                           {});
    return FindOrCreate(channels->*map, name).Add(std::move(listener));
}

template <class Map, class Callback>
void Stop(Map EventChannels::*map, std::string_view name, const Callback& listener) {
    // A missing engine or unknown name makes this a no-op, so stopping twice does no harm.
    if (EventChannels* channels = Channels())
        if (auto* channel = Find(channels->*map, name)) channel->Remove(listener);
}

template <class Map, class... Args>
void Trigger(Map EventChannels::*map, std::string_view name, Args&&... args) {
    EventChannels* channels = Channels();
    if (!channels) return;
    // Map nodes never move, so the channel stays put even if a listener subscribes to a
    // new name (adding a map entry) during the trigger.
    if (auto* channel = Find(channels->*map, name)) channel->Invoke(std::forward<Args>(args)...);
}

}  // namespace

// --- plain events ---

void EventManager::StartListening(std::string_view eventName, PlainCallback listener) {
    if (!Instance()) return;  // lost: the missing manager has been logged
    Subscribe(&EventChannels::eventDictionary, eventName, std::move(listener));
}

void EventManager::StopListening(std::string_view eventName, const PlainCallback& listener) {
    if (!Instance()) return;
    Stop(&EventChannels::eventDictionary, eventName, listener);
}

void EventManager::TriggerEvent(std::string_view eventName) {
    // Publishing has no manager check: listeners already registered are still called when the
    // manager is gone.
    Trigger(&EventChannels::eventDictionary, eventName);
}

engine::ScopedConnection EventManager::Listen(std::string_view eventName, PlainCallback listener) {
    if (!Instance()) return {};
    return Subscribe(&EventChannels::eventDictionary, eventName, std::move(listener));
}

// --- data events ---

void EventManager::StartListening(std::string_view eventName, DataCallback listener) {
    // An Instance() check here would lose data subscriptions made before the manager exists.
    Subscribe(&EventChannels::zumEventDictionary, eventName, std::move(listener));
}

void EventManager::StopListening(std::string_view eventName, const DataCallback& listener) {
    if (!Prepared()) return;
    Stop(&EventChannels::zumEventDictionary, eventName, listener);
}

void EventManager::TriggerEvent(std::string_view eventName, const ZumEventData* data) {
    // Listeners receive the publisher's own pointer, so they must allow for null and copy what
    // they need after the call.
    Trigger(&EventChannels::zumEventDictionary, eventName, data);
}

engine::ScopedConnection EventManager::Listen(std::string_view eventName, DataCallback listener) {
    return Subscribe(&EventChannels::zumEventDictionary, eventName, std::move(listener));
}

// --- GUI events ---

void EventManager::StartListening(std::string_view eventName, GuiCallback listener) {
    Subscribe(&EventChannels::guiEventDictionary, eventName, std::move(listener));
}

void EventManager::StopListening(std::string_view eventName, const GuiCallback& listener) {
    if (!Instance()) return;
    Stop(&EventChannels::guiEventDictionary, eventName, listener);
}

void EventManager::TriggerGuiEvent(std::string_view eventName, const std::string& text) {
    // The text goes by reference and may be a temporary made by another overload, which lasts only
    // until this call returns. A listener that keeps the text must copy it.
    Trigger(&EventChannels::guiEventDictionary, eventName, text);
}

void EventManager::TriggerGuiEvent(std::string_view eventName) {
    TriggerGuiEvent(eventName, std::string());
}

void EventManager::TriggerGuiEvent(std::string_view eventName, float value) {
    // FloatGuiEventListener reads this text back with GuiEventText::ToFloat, so the two
    // conversions must stay matched.
    TriggerGuiEvent(eventName, GuiEventText::FromFloat(value));
}

void EventManager::TriggerGuiEvent(std::string_view eventName, bool value) {
    TriggerGuiEvent(eventName, GuiEventText::FromBool(value));
}

engine::ScopedConnection EventManager::Listen(std::string_view eventName, GuiCallback listener) {
    return Subscribe(&EventChannels::guiEventDictionary, eventName, std::move(listener));
}

// --- inspection ---

bool EventManager::HasPlainChannel(std::string_view eventName) {
    EventChannels* c = Channels();
    // Stays true after the last listener leaves, because channels are not removed; it does not
    // show that anyone is listening.
    return c && Find(c->eventDictionary, eventName);
}

bool EventManager::HasDataChannel(std::string_view eventName) {
    EventChannels* c = Channels();
    return c && Find(c->zumEventDictionary, eventName);
}

bool EventManager::HasGuiChannel(std::string_view eventName) {
    EventChannels* c = Channels();
    return c && Find(c->guiEventDictionary, eventName);
}

std::size_t EventManager::GuiListenerCount(std::string_view eventName) {
    EventChannels* c = Channels();
    auto* channel = c ? Find(c->guiEventDictionary, eventName) : nullptr;
    // Zero can mean no engine, no channel or a channel without listeners.
    return channel ? channel->Count() : 0;
}

}  // namespace ZUM::Managers
