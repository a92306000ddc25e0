/*
 * Tests the components that subscribe to a named GUI event and pass its text on to their own
 * callback list as text, a boolean, a float or a bare call. Activating a listener registers it on
 * the bus and deactivating removes it, unless alwaysListen is set, when StartListening has to be
 * called explicitly. Typed tests run the shared rules on each listener type, and the later tests
 * cover always-listening and the reading of values. Removal goes through the bus's manager, so
 * several tests destroy that object first to see what remains registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/BoolGuiEventListener.h"
#include "services/EventManager.h"
#include "services/FloatGuiEventListener.h"
#include "services/GuiEventListener.h"
#include "services/StringGuiEventListener.h"

namespace {

using ZUM::Managers::EventManager;

constexpr const char* EVENT = "ScoreUpdate";

// A loaded scene with the bus's manager; listeners go on their own objects.
struct ListenerScene {
    engine::Engine engine;
    // Initialised from the engine, so it must stay declared after it.
    engine::GameObject& managerObject = engine.GetScene().CreateObject("EventManager");

    ListenerScene() {
        managerObject.AddComponent<EventManager>();
        engine.GetScene().Load();
    }

    template <class L>
    L& AddListener(bool active = true, bool alwaysListen = false) {
        auto& object = engine.GetScene().CreateObject("listener");
        // The object is switched off before the component is added, so that the listener does not
        // activate while its event name is still empty. Only the SetActive call at the end, with
        // all fields filled in, may subscribe it.
        object.SetActive(false);
        auto& listener = object.AddComponent<L>();
        listener.updateEventName = EVENT;
        listener.alwaysListen = alwaysListen;
        object.SetActive(active);
        return listener;
    }
};

// Fills each listener type's callback list with a recorder of "what arrived".
std::vector<std::string>* Record(StringGuiEventListener& l, std::vector<std::string>& out) {
    l.guiEvent.Add([&out](const std::string& s) { out.push_back(s); });
    return &out;
}
// The value is recorded after conversion, so the tests see what the listener read and not the text
// that was published.
std::vector<std::string>* Record(BoolGuiEventListener& l, std::vector<std::string>& out) {
    l.guiEvent.Add([&out](bool b) { out.push_back(b ? "true" : "false"); });
    return &out;
}
std::vector<std::string>* Record(FloatGuiEventListener& l, std::vector<std::string>& out) {
    l.guiEvent.Add([&out](float f) { out.push_back(std::to_string(f)); });
    return &out;
}
std::vector<std::string>* Record(GuiEventListener& l, std::vector<std::string>& out) {
    l.guiEvent.Add([&out] { out.push_back("called"); });
    return &out;
}

// Rules every listener type follows when alwaysListen is not set.
template <class L>
class EveryListener : public ::testing::Test {};
using ListenerTypes = ::testing::Types<StringGuiEventListener, BoolGuiEventListener,
                                       FloatGuiEventListener, GuiEventListener>;
// Each test below runs once for each of the four listener types, with TypeParam as the type.
TYPED_TEST_SUITE(EveryListener, ListenerTypes);

TYPED_TEST(EveryListener, ListensOnlyWhileActive) {
    ListenerScene scene;
    std::vector<std::string> got;
    auto& listener = scene.AddListener<TypeParam>();
    Record(listener, got);
    EventManager::TriggerGuiEvent(EVENT, std::string("1"));
    listener.Object().SetActive(false);
    EventManager::TriggerGuiEvent(EVENT, std::string("2"));
    listener.Object().SetActive(true);
    EventManager::TriggerGuiEvent(EVENT, std::string("3"));
    listener.SetEnabled(false);  // disabling counts as deactivating
    EventManager::TriggerGuiEvent(EVENT, std::string("4"));
    // Only "1" and "3" arrive. The number of entries is compared, not their content, because the
    // same text is recorded differently by each type: "1" becomes "false" for the boolean listener
    // and "called" for the bare one.
    EXPECT_EQ(got.size(), 2u);
}

TYPED_TEST(EveryListener, EnableDisableEnableLeavesExactlyOneRegistration) {
    ListenerScene scene;
    auto& listener = scene.AddListener<TypeParam>();
    listener.SetEnabled(false);
    listener.SetEnabled(true);
    listener.Object().SetActive(false);
    listener.Object().SetActive(true);
    // Two rounds of off and on, one through the component and one through its object, must neither
    // lose the registration nor double it.
    EXPECT_EQ(EventManager::GuiListenerCount(EVENT), 1u);
    std::vector<std::string> got;
    Record(listener, got);
    EventManager::TriggerGuiEvent(EVENT, std::string("1"));
    EXPECT_EQ(got.size(), 1u);
}

TYPED_TEST(EveryListener, DeactivatedWhileTheBusIsNotPreparedKeepsItsRegistration) {
    ListenerScene scene;
    auto& listener = scene.AddListener<TypeParam>();
    std::vector<std::string> got;
    Record(listener, got);
    // With the manager gone, the deactivation below cannot unsubscribe. The listener stays
    // registered and goes on receiving although its object is inactive, and IsListening reports
    // that truthfully.
    scene.engine.GetScene().Destroy(scene.managerObject);
    listener.Object().SetActive(false);
    EXPECT_TRUE(listener.IsListening());
    EventManager::TriggerGuiEvent(EVENT, std::string("1"));
    EXPECT_EQ(got.size(), 1u);
}

TYPED_TEST(EveryListener, ADestroyedListenerIsNeverCalledEvenWhenTheBusIsGone) {
    ListenerScene scene;
    auto& listener = scene.AddListener<TypeParam>();
    bool called = false;
    // The parameter pack lets one lambda fit every callback list, including the one that passes no
    // argument.
    listener.guiEvent.Add([&called](auto&&...) { called = true; });
    scene.engine.GetScene().Destroy(scene.managerObject);  // not prepared: no unsubscribe
    scene.engine.GetScene().Destroy(listener.Object());
    // The listener is destroyed but not yet freed here, and freed after the frame below. As it
    // could not unsubscribe, the bus itself has to skip it in both states.
    EventManager::TriggerGuiEvent(EVENT, std::string("1"));
    scene.engine.RunFrame(1.0 / 60);  // freed now
    EventManager::TriggerGuiEvent(EVENT, std::string("2"));
    EXPECT_FALSE(called);
    EXPECT_EQ(EventManager::GuiListenerCount(EVENT), 0u);
}

TYPED_TEST(EveryListener, ACopyListensOnItsOwnAndTheTemplateNever) {
    ListenerScene scene;
    auto& templ = scene.engine.GetScene().CreateTemplate("label");
    templ.AddComponent<TypeParam>().updateEventName = EVENT;
    // The template has the event name set but is never activated, so it must not register.
    // Instantiate copies the name, and the activated copy registers itself, giving a count of 1.
    EXPECT_EQ(EventManager::GuiListenerCount(EVENT), 0u);
    auto& copy = scene.engine.GetScene().Instantiate(templ);
    auto* listener = copy.GetComponent<TypeParam>();
    ASSERT_NE(listener, nullptr);
    EXPECT_TRUE(listener->IsListening());
    EXPECT_EQ(EventManager::GuiListenerCount(EVENT), 1u);
}

TEST(StringGuiEventListener, AlwaysListeningKeepsUpdatingWhileItsScreenIsClosed) {
    ListenerScene scene;
    std::vector<std::string> got;
    // Under a closed (inactive) screen: activation does not subscribe it; start-up does.
    auto& listener = scene.AddListener<StringGuiEventListener>(false, true);
    Record(listener, got);
    EXPECT_FALSE(listener.IsListening());
    // This call stands in for the one made at start-up, and it works although the object is
    // inactive.
    listener.StartListening();
    EventManager::TriggerGuiEvent(EVENT, std::string("1"));
    listener.Object().SetActive(true);   // opening the screen adds nothing
    listener.Object().SetActive(false);  // closing it takes nothing away
    EventManager::TriggerGuiEvent(EVENT, std::string("2"));
    listener.StartListening();  // a second start replaces the registration
    EXPECT_EQ(EventManager::GuiListenerCount(EVENT), 1u);
    EventManager::TriggerGuiEvent(EVENT);
    // One entry per publish: "1" while closed, "2" after opening and closing, and the empty text
    // after the second start. A doubled registration would show the last one twice.
    EXPECT_EQ(got, (std::vector<std::string>{"1", "2", ""}));
}

TEST(StringGuiEventListener, AlwaysListenWithoutAStartNeverSubscribes) {
    ListenerScene scene;
    // The object is active here, yet activation leaves an always-listening component alone. The
    // absent channel shows that it was not subscribed even briefly.
    auto& listener = scene.AddListener<StringGuiEventListener>(true, true);
    std::vector<std::string> got;
    Record(listener, got);
    EventManager::TriggerGuiEvent(EVENT, std::string("1"));
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(EventManager::HasGuiChannel(EVENT));
}

TEST(StringGuiEventListener, AlwaysListeningStopsWhenDestroyed) {
    ListenerScene scene;
    auto& listener = scene.AddListener<StringGuiEventListener>(false, true);
    listener.StartListening();
    scene.engine.GetScene().Destroy(listener.Object());
    // The registration is gone right after Destroy, without waiting for a frame.
    EXPECT_EQ(EventManager::GuiListenerCount(EVENT), 0u);
}

TEST(StringGuiEventListener, SubscribesWithoutTheManagerAndReceivesOnceEventsFlow) {
    engine::Engine engine;
    engine.GetScene().Load();
    // The object is already active when the component is added, so activation runs before a name
    // can be set.
    auto& listener = engine.GetScene().CreateObject("label").AddComponent<StringGuiEventListener>();
    std::vector<std::string> got;
    Record(listener, got);
    // The name was empty at activation: set it and start again, as the scene would.
    listener.updateEventName = EVENT;
    // There is no manager in this scene: GUI subscriptions and publishes work without one.
    listener.StartListening();
    EventManager::TriggerGuiEvent(EVENT, std::string("5"));
    EXPECT_EQ(got, (std::vector<std::string>{"5"}));
}

TEST(BoolGuiEventListener, PassesTheTextReadAsABoolean) {
    ListenerScene scene;
    auto& listener = scene.AddListener<BoolGuiEventListener>();
    std::vector<std::string> got;
    Record(listener, got);
    for (const char* text : {"True", "true", "TRUE", "  True  ", "False", "", "yes"})
        EventManager::TriggerGuiEvent(EVENT, std::string(text));
    // The boolean publisher writes "True", which the listener reads back, adding the eighth entry.
    EventManager::TriggerGuiEvent(EVENT, true);
    EXPECT_EQ(got, (std::vector<std::string>{"true", "true", "true", "true", "false", "false",
                                             "false", "true"}));
}

TEST(BoolGuiEventListener, InnerActionReceivesInsteadOfItsOwnList) {
    ListenerScene scene;
    auto& listener = scene.AddListener<BoolGuiEventListener>();
    int own = 0;
    std::vector<bool> inner;
    listener.guiEvent.Add([&own](bool) { ++own; });
    BoolGuiEvent other;
    other.Add([&inner](bool b) { inner.push_back(b); });
    // EventWrapper converts the text and calls the list it is given, leaving the listener's own
    // list untouched; no publish is involved.
    listener.EventWrapper(other, "true");
    EXPECT_EQ(own, 0);
    EXPECT_EQ(inner, (std::vector<bool>{true}));
}

TEST(FloatGuiEventListener, ReadsWhatTheFloatPublisherWritesAndZeroForOtherText) {
    ListenerScene scene;
    auto& listener = scene.AddListener<FloatGuiEventListener>();
    std::vector<float> got;
    listener.guiEvent.Add([&got](float f) { got.push_back(f); });
    // These floats travel as text and are compared exactly below, so writer and reader must agree
    // to the last bit.
    for (float v : {3.5f, -0.1f, 1e20f, 123456.789f}) EventManager::TriggerGuiEvent(EVENT, v);
    EventManager::TriggerGuiEvent(EVENT, std::string("not a number"));
    EventManager::TriggerGuiEvent(EVENT, std::string("42"));  // a score's decimal digits
    FloatGuiEvent other;
    // Starts at a value the call cannot produce from "2.5", so a callback that never ran would
    // show.
    float inner = -1;
    other.Add([&inner](float f) { inner = f; });
    listener.EventWrapper(other, "2.5");
    EXPECT_EQ(got, (std::vector<float>{3.5f, -0.1f, 1e20f, 123456.789f, 0.0f, 42.0f}));
    EXPECT_EQ(inner, 2.5f);
}

TEST(GuiEventListener, IgnoresTheTextAndCallsItsList) {
    ListenerScene scene;
    auto& listener = scene.AddListener<GuiEventListener>();
    std::vector<std::string> got;
    Record(listener, got);
    EventManager::TriggerGuiEvent(EVENT, std::string("anything"));
    // A publish without a value still counts as a call.
    EventManager::TriggerGuiEvent(EVENT);
    EXPECT_EQ(got, (std::vector<std::string>{"called", "called"}));
}

}  // namespace
