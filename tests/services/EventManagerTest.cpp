/*
 * Exercises the event bus, which keeps three separate families of channels under text names: plain
 * events, GUI events that carry text, and data events that carry a pointer to details. Tests
 * subscribe Probe methods or lambdas, publish, and compare a journal of what arrived and in which
 * order. They pin down what happens when listeners are removed, added or destroyed around a
 * publish, and what still works while no manager component exists. The last tests cover the text
 * form in which floats and booleans travel through GUI events.
 */
#include "services/EventManager.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/GuiEventText.h"

namespace {

using ZUM::Managers::EventManager;
using ZUM::Managers::ZumEventData;
using Journal = std::vector<std::string>;
using Details = ZUM::Managers::StringToStringDictionary;

// A subscriber component that records what reaches it.
class Probe : public engine::Component {
    VANTLE_COMPONENT(Probe)
  public:
    Journal journal;
    void OnPlain() { journal.push_back("plain"); }
    void OnText(const std::string& text) { journal.push_back("text:" + text); }
    // A null pointer gets its own journal entry, so it can be told apart from details that merely
    // lack the key "k", which would give "data:".
    void OnData(const ZumEventData* data) {
        journal.push_back(data ? "data:" + data->GetMetaData("k") : "data:<absent>");
    }
};

// Each call binds a new callback object. StopListening can still find the earlier registration,
// because callbacks bound to the same object and method are matched with each other.
EventManager::PlainCallback Plain(Probe& p) {
    return EventManager::PlainCallback::Bind(p, &Probe::OnPlain);
}
EventManager::GuiCallback Text(Probe& p) {
    return EventManager::GuiCallback::Bind(p, &Probe::OnText);
}
EventManager::DataCallback Data(Probe& p) {
    return EventManager::DataCallback::Bind(p, &Probe::OnData);
}

// A loaded scene with (optionally) the bus's manager component, and probes on demand.
struct Bus : ::testing::Test {
    engine::Engine engine;
    engine::LogCapture log;

    void SetUp() override { engine.GetScene().Load(); }
    // Adding the manager is left to each test, so that one of them can subscribe before there is
    // any.
    void AddManager() {
        engine.GetScene().CreateObject("EventManager").AddComponent<EventManager>();
    }
    Probe& NewProbe(const std::string& name = "probe") {
        return engine.GetScene().CreateObject(name).AddComponent<Probe>();
    }
};

TEST_F(Bus, EachFamilyDeliversOnlyItsOwnEvents) {
    AddManager();
    Probe& p = NewProbe();
    EventManager::StartListening("Same", Plain(p));
    EventManager::StartListening("Same", Text(p));
    EventManager::StartListening("Same", Data(p));
    EventManager::TriggerEvent("Same");
    EventManager::TriggerGuiEvent("Same", std::string("7"));
    ZumEventData details(Details{{"k", "v"}});
    EventManager::TriggerEvent("Same", details);
    // The null pointer selects the data family, not the plain one, and listeners are still called
    // with it.
    EventManager::TriggerEvent("Same", nullptr);
    EXPECT_EQ(p.journal, (Journal{"plain", "text:7", "data:v", "data:<absent>"}));
    // Names are exact.
    EventManager::TriggerGuiEvent("same", std::string("x"));
    EXPECT_EQ(p.journal.size(), 4u);
}

TEST_F(Bus, TriggeringCreatesNoChannelAndChannelsOutliveTheirListeners) {
    AddManager();
    // Publishing to a name that has no listeners must leave no trace; otherwise each mistyped or
    // unused name would add a channel.
    EventManager::TriggerGuiEvent("ScoreUpdate", std::string("1"));
    EventManager::TriggerEvent("ScoreUpdate");
    EventManager::TriggerEvent("ScoreUpdate", nullptr);
    EXPECT_FALSE(EventManager::HasGuiChannel("ScoreUpdate"));
    EXPECT_FALSE(EventManager::HasPlainChannel("ScoreUpdate"));
    EXPECT_FALSE(EventManager::HasDataChannel("ScoreUpdate"));
    Probe& p = NewProbe();
    EventManager::StartListening("ScoreUpdate", Text(p));
    EventManager::StopListening("ScoreUpdate", Text(p));
    // The channel stays after its last listener leaves, so a channel's existence does not tell
    // whether anybody listens. Use the listener count for that.
    EXPECT_TRUE(EventManager::HasGuiChannel("ScoreUpdate"));
    EXPECT_EQ(EventManager::GuiListenerCount("ScoreUpdate"), 0u);
    // Stopping what was never added, or on a name without a channel, is silent.
    EventManager::StopListening("Nothing", Text(p));
    EventManager::StopListening("ScoreUpdate", Plain(p));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(Bus, StopListeningWithAFreshCallbackRemovesThatHandlerOnly) {
    AddManager();
    Probe& a = NewProbe("a");
    Probe& b = NewProbe("b");
    EventManager::StartListening("E", Text(a));
    // Registering the same handler twice is not merged: it would be called twice per publish until
    // one StopListening removes both.
    EventManager::StartListening("E", Text(a));
    EventManager::StartListening("E", Text(b));
    EventManager::StartListening("E", Plain(a));
    EventManager::StartListening("E", Data(a));
    EventManager::StopListening("E", Text(a));  // both of a's text registrations
    EventManager::TriggerGuiEvent("E", std::string("x"));
    EXPECT_TRUE(a.journal.empty());
    EXPECT_EQ(b.journal, (Journal{"text:x"}));
    // The families are independent, so removing the text handler above left these two registered
    // and each needs its own call.
    EventManager::StopListening("E", Plain(a));
    EventManager::StopListening("E", Data(a));
    EventManager::TriggerEvent("E");
    EventManager::TriggerEvent("E", nullptr);
    EXPECT_TRUE(a.journal.empty());
}

TEST_F(Bus, PublishingDuringAPublishKeepsTheWalkAndSkipsListenersRemovedMeanwhile) {
    AddManager();
    Journal journal;
    Probe& removed = NewProbe("removed");
    EventManager::StartListening(
        "Outer", EventManager::GuiCallback([&](const std::string& t) {
            journal.push_back("first:" + t);
            EventManager::TriggerGuiEvent("Inner", std::string("in"));
            // The check on "1" ends the recursion: the nested publish carries "2" and does not
            // publish "Outer" again.
            if (t == "1") EventManager::TriggerGuiEvent("Outer", std::string("2"));  // nested, same
            // This takes out a listener that stands later in the list being walked. The walk has
            // to notice the removal, not call from a copy made at the start.
            EventManager::StopListening("Outer", Text(removed));
            EventManager::StartListening(
                "Outer", EventManager::GuiCallback(
                             [&](const std::string& u) { journal.push_back("added:" + u); }));
        }));
    EventManager::StartListening("Outer", Text(removed));
    EventManager::StartListening("Inner", EventManager::GuiCallback([&](const std::string& t) {
                                     journal.push_back("inner:" + t);
                                 }));
    EventManager::TriggerGuiEvent("Outer", std::string("1"));
    // The nested publish ran to its end inside the first listener; "removed" was taken out
    // before either walk reached it; listeners added meanwhile wait for the next publish.
    EXPECT_EQ(journal, (Journal{"first:1", "inner:in", "first:2", "inner:in"}));
    EXPECT_TRUE(removed.journal.empty());
    journal.clear();
    EventManager::TriggerGuiEvent("Outer", std::string("3"));
    EXPECT_EQ(journal[0], "first:3");
    // The runs for "1" and "2" each left one added listener, so "3" reaches two. The run for "3"
    // registers a third, which is not called during that same publish.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "added:3"), 2);
}

TEST_F(Bus, ADestroyedListenerIsNeverCalled) {
    AddManager();
    Probe& p = NewProbe();
    // The reference lets the test see when the probe is really freed, since the plain reference p
    // may no longer be used after that.
    engine::Ref<Probe> ref(&p);
    EventManager::StartListening("G", Text(p));
    EventManager::StartListening("P", Plain(p));
    EventManager::StartListening("D", Data(p));
    // Destroying only marks the object; its memory is released in the next frame. The test
    // publishes in both states, because a listener must be skipped in the first and must not be
    // touched in the second.
    engine.GetScene().Destroy(p.Object());
    // Not yet freed: the bus must not reach it anyway.
    EventManager::TriggerGuiEvent("G", std::string("x"));
    EventManager::TriggerEvent("P");
    EventManager::TriggerEvent("D", nullptr);
    EXPECT_TRUE(p.journal.empty());
    engine.RunFrame(1.0 / 60);  // freed; calling into it now would trip the sanitizer build
    EXPECT_FALSE(ref);
    EventManager::TriggerGuiEvent("G", std::string("x"));
    EventManager::TriggerEvent("P");
    EventManager::TriggerEvent("D", nullptr);
    // Destroyed listeners drop out of the count without any StopListening call.
    EXPECT_EQ(EventManager::GuiListenerCount("G"), 0u);
}

TEST_F(Bus, WithoutAManagerPlainSubscriptionsAreLostButGuiAndDataOnesWork) {
    Probe& p = NewProbe();
    // A plain subscription made without a manager is refused with an error and creates no channel.
    // It is not kept for later, so adding the manager further down does not bring it back.
    EventManager::StartListening("LocalizationChanged", Plain(p));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No EventManager found"), 1);
    EventManager::StartListening("ScoreUpdate", Text(p));
    EventManager::StartListening("MetaEvent", Data(p));
    EXPECT_FALSE(EventManager::HasPlainChannel("LocalizationChanged"));
    // Stopping needs the manager: the GUI and data registrations stay.
    EventManager::StopListening("ScoreUpdate", Text(p));
    EventManager::StopListening("MetaEvent", Data(p));
    AddManager();
    EventManager::TriggerEvent("LocalizationChanged");
    EventManager::TriggerGuiEvent("ScoreUpdate", std::string("3"));
    EventManager::TriggerEvent("MetaEvent", ZumEventData(Details{{"k", "m"}}));
    // Both remaining registrations deliver even though StopListening was called for them, because
    // those calls had no effect without a manager. There is no "plain" entry.
    EXPECT_EQ(p.journal, (Journal{"text:3", "data:m"}));
}

TEST_F(Bus, ScopedSubscriptionsLeaveWhenTheyEnd) {
    AddManager();
    int plain = 0, text = 0, data = 0;
    {
        // Listen returns an object that owns the subscription, so the result must be kept: the
        // subscription ends when a, b and c leave this block.
        auto a = EventManager::Listen("P", EventManager::PlainCallback([&] { ++plain; }));
        auto b = EventManager::Listen(
            "G", EventManager::GuiCallback([&](const std::string&) { ++text; }));
        auto c = EventManager::Listen(
            "D", EventManager::DataCallback([&](const ZumEventData*) { ++data; }));
        EventManager::TriggerEvent("P");
        EventManager::TriggerGuiEvent("G");
        EventManager::TriggerEvent("D", nullptr);
    }
    EventManager::TriggerEvent("P");
    EventManager::TriggerGuiEvent("G");
    EventManager::TriggerEvent("D", nullptr);
    // One call per family from inside the block; subscriptions that survived it would make the sum
    // 6.
    EXPECT_EQ(plain + text + data, 3);
}

TEST_F(Bus, TypedGuiPublishersWriteText) {
    Journal journal;
    EventManager::StartListening(
        "G", EventManager::GuiCallback([&](const std::string& t) { journal.push_back(t); }));
    // Publishing without a value delivers empty text, so listeners are still called.
    EventManager::TriggerGuiEvent("G");
    EventManager::TriggerGuiEvent("G", true);
    EventManager::TriggerGuiEvent("G", false);
    EventManager::TriggerGuiEvent("G", 3.5f);
    // A string literal converts to bool more readily than to std::string under the overload rules,
    // so without an overload of its own it would arrive as "True".
    EventManager::TriggerGuiEvent("G", "literal");  // text, not the bool overload
    EventManager::TriggerGuiEvent("G", std::string_view("view"));
    EXPECT_EQ(journal, (Journal{"", "True", "False", "3.5", "literal", "view"}));
}

TEST(ZumEventData, GetMetaDataNeverFails) {
    EXPECT_EQ(ZumEventData().GetMetaData("k"), "");
    ZumEventData data(Details{{"k", "v"}, {"empty", ""}});
    EXPECT_EQ(data.GetMetaData("k"), "v");
    // Keys are matched by exact case, as event names are.
    EXPECT_EQ(data.GetMetaData("K"), "");
    EXPECT_EQ(data.GetMetaData("missing"), "");
    // A key stored with empty text gives the same answer as a missing one, so callers cannot tell
    // the two apart through this method.
    EXPECT_EQ(data.GetMetaData("empty"), "");
}

namespace Text_ = ZUM::Managers::GuiEventText;

TEST(GuiEventText, FloatsSurviveTheTripExactly) {
    const float values[] = {0.0f,
                            -0.0f,
                            3.5f,
                            -0.25f,
                            1e20f,
                            1e-7f,
                            123456.789f,
                            0.1f,
                            1.0f / 3,
                            100.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float v : values) {
        const std::string text = Text_::FromFloat(v);
        const float back = Text_::ToFloat(text);
        // Bit patterns are compared because -0.0f == 0.0f holds, which would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(v)) << text;
    }
    // NaN stands apart from the list because only its being NaN has to survive, not its exact
    // bits.
    EXPECT_TRUE(
        std::isnan(Text_::ToFloat(Text_::FromFloat(std::numeric_limits<float>::quiet_NaN()))));
    EXPECT_EQ(Text_::FromFloat(3.5f), "3.5");
    // Whole numbers are written without a decimal point or exponent.
    EXPECT_EQ(Text_::FromFloat(100.0f), "100");
}

TEST(GuiEventText, FloatReadingGivesZeroForAnythingButANumber) {
    struct Case {
        const char* text;
        float expected;
    };
    // Outer whitespace and one leading sign are accepted, but the rest must be a number to its
    // last character: "3.5x" gives 0, not 3.5. Commas are refused both as grouping and as decimal
    // marks. "1e99" is beyond the float range and gives 0 instead of infinity.
    const Case cases[] = {
        {"3.5", 3.5f},
        {"  3.5\t", 3.5f},
        {"+2", 2.0f},
        {"-2", -2.0f},
        {"1e3", 1000.0f},
        {"12", 12.0f},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"3.5x", 0},
        {"1,234", 0},
        {"3,5", 0},
        {"+-2", 0},
        {"+", 0},
        {"1e99", 0},
        {"0x10", 0},
        {"<sprite=\"gc_gui\" index=0>12", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text_::ToFloat(c.text), c.expected) << '"' << c.text << '"';
}

TEST(GuiEventText, BoolReadingIgnoresCaseAndSurroundingSpace) {
    struct Case {
        const char* text;
        bool expected;
    };
    // Only the word "true" counts, so "1" and "yes" are false. Space is dropped at the ends but
    // not inside, which is why "t rue" fails.
    const Case cases[] = {
        {"True", true}, {"true", true},   {"TRUE", true}, {"  True \n", true},
        {"tRuE", true}, {"False", false}, {"", false},    {"yes", false},
        {"1", false},   {"truee", false}, {"tru", false}, {"t rue", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text_::ToBool(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(Text_::FromBool(true), "True");
    EXPECT_EQ(Text_::FromBool(false), "False");
}

}  // namespace
