/*
 * Checks how an analytics event travels from the static calls of the manager, through the schema
 * and the parameter callback, to the installed SDK wrappers. The fixture writes a schema, loads a
 * scene with one manager and installs a recording wrapper, and the tests then compare the recorded
 * calls and the console lines. The failure paths are covered too: unlisted and muted events,
 * wrappers and callbacks that throw, damaged schemas and a scene with no manager. The asset has to
 * be written before the scene loads, since the manager takes its schema from there.
 */
#include "services/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "services/ServicesTestSupport.h"

using services_test::RecordingWrapper;
using services_test::WrapperCall;
using ZUM::Managers::AnalyticsManager;
using ZUM::Services::Analytics::AnalyticsEvents;
using ZUM::Services::Analytics::EventParameters;

namespace {

// The second ev_death entry has other parameters on purpose: if it were used, pointsLocal would
// turn up in the events. ev_mystery asks for a parameter the callback below answers with an empty
// text.
constexpr const char* SCHEMA = R"({"events": [
    {"name": "ev_death", "parameters": ["coinsTotal", "deviceID", "levelID"]},
    {"name": "ev_rewarded_success", "parameters": []},
    {"name": "ev_gui_open_popup", "callerParameters": ["name"]},
    {"name": "ev_mystery", "parameters": ["notAParameterTheGameKnows"]},
    {"name": "ev_death", "parameters": ["pointsLocal"]}
]})";

class AnalyticsManagerTest : public services_test::ServicesTest {
  protected:
    // Filled by the recording wrappers through a reference, so it holds the calls of all of them
    // in the order they came.
    std::vector<WrapperCall> calls;

    // The order matters: the schema file, then the manager and the scene load, then the wrapper
    // and the value callback.
    AnalyticsManager& AddManager(const std::string& schema = SCHEMA) {
        WriteAsset("Services/analyticsSchema.json", schema);
        auto& m = scene.CreateObject("analytics").AddComponent<AnalyticsManager>();
        scene.Load();
        // The label lets a test with several recorders tell which one got a call.
        m.AddAnalyticsSDK(std::make_unique<RecordingWrapper>(calls, "first"));
        m.SetCurrentParamValueFunc([](const std::string& p) -> std::string {
            if (p == "coinsTotal") return "120";
            if (p == "deviceID") return "0123456789abcdef0123456789abcdef";
            if (p == "levelID") return "3.5";
            return "";
        });
        // Drops whatever the installation recorded, so a test sees only the calls it causes.
        calls.clear();
        return m;
    }

    // Returns copies in the order of arrival. It is a snapshot, so a test asks again after sending
    // more events.
    std::vector<WrapperCall> Calls(const std::string& op) const {
        std::vector<WrapperCall> out;
        for (const auto& c : calls)
            if (c.op == op) out.push_back(c);
        return out;
    }
};

TEST_F(AnalyticsManagerTest, SchemaParametersAreFilledInOrderAndTheCallersValuesWin) {
    AddManager();
    EventParameters extra;
    // The callback would answer "120" for coinsTotal. The caller's "5" replaces that value but
    // keeps the schema's first place, while placementAd, which the schema does not list for
    // ev_death, goes to the end.
    extra["coinsTotal"] = "5";
    extra["placementAd"] = "youLose";
    AnalyticsManager::LogEvent("ev_death", extra);

    auto events = Calls("LogEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "ev_death");
    ASSERT_TRUE(events[0].parameters);
    const auto& got = events[0].parameters->Entries();
    // The first schema entry of a name is the one used; the caller's extra comes last.
    const std::vector<std::pair<std::string, std::string>> want = {
        {"coinsTotal", "5"},
        {"deviceID", "0123456789abcdef0123456789abcdef"},
        {"levelID", "3.5"},
        {"placementAd", "youLose"}};
    EXPECT_EQ(got, want);
}

TEST_F(AnalyticsManagerTest, AnEventWithNoParametersReachesTheSdkWithoutAMap) {
    AddManager();
    engine::LogCapture log;
    AnalyticsManager::LogEvent("ev_rewarded_success");
    auto events = Calls("LogEvent");
    ASSERT_EQ(events.size(), 1u);
    // The wrapper gets no map at all, which differs from getting an empty one.
    EXPECT_FALSE(events[0].parameters.has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "ZUM.AE log: ev_rewarded_success"), 1);
}

TEST_F(AnalyticsManagerTest, OneEntryFormAndUnknownParametersAreSentAsGiven) {
    AddManager();
    AnalyticsManager::LogEvent("ev_gui_open_popup", "name", "Settings");
    AnalyticsManager::LogEvent("ev_mystery");
    auto events = Calls("LogEvent");
    ASSERT_EQ(events.size(), 2u);
    ASSERT_TRUE(events[0].parameters);
    EXPECT_EQ(events[0].parameters->Get("name"), "Settings");
    ASSERT_TRUE(events[1].parameters);
    EXPECT_EQ(events[1].parameters->Entries().size(), 1u);
    // A listed parameter without a value is still sent, with an empty text, and not left out.
    EXPECT_EQ(events[1].parameters->Get("notAParameterTheGameKnows"), "");
}

TEST_F(AnalyticsManagerTest, AnUnlistedEventIsDroppedWithTheErrorAndAnExceptionReport) {
    AddManager();
    engine::LogCapture log;
    AnalyticsManager::LogEvent("ev_not_in_schema", "name", "x");
    EXPECT_TRUE(Calls("LogEvent").empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknown analytics event ev_not_in_schema"), 1);
    auto reports = Calls("NotifyException");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].name, "LogEvent");
    EXPECT_EQ(reports[0].context, "EventNameInvalid ev_not_in_schema");
    EXPECT_EQ(reports[0].type, engine::LogLevel::Exception);
    // Names are compared exactly.
    AnalyticsManager::LogEvent("EV_DEATH");
    // ev_death is in the schema, so this stays empty only because the different case makes it
    // another name.
    EXPECT_TRUE(Calls("LogEvent").empty());
}

TEST_F(AnalyticsManagerTest, MutedEventsLeaveNoConsoleLineNoSdkCallAndNoReport) {
    AnalyticsManager& m = AddManager();
    m.SetEventsMuted(true);
    engine::LogCapture log;
    AnalyticsManager::LogEvent("ev_death");
    // An unlisted event would normally cause an error line and an exception report; muting has to
    // stop it before that check.
    AnalyticsManager::LogEvent("ev_not_in_schema");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Entries().empty());
    m.SetEventsMuted(false);
    AnalyticsManager::LogEvent("ev_death");
    // Exactly one event: the one sent while muted was dropped, not kept for later.
    EXPECT_EQ(Calls("LogEvent").size(), 1u);
}

TEST_F(AnalyticsManagerTest, EveryWrapperGetsEveryCallInInstallationOrderEvenAfterOneThrows) {
    // Overrides LogEvent alone, so the other notifications pass through it without an error.
    struct Throwing : ZUM::Services::Analytics::AnalyticsSdkWrapperBase {
        void LogEvent(const std::string&, const engine::sdk::SdkParameters*) override {
            throw std::runtime_error("sdk down");
        }
    };
    AnalyticsManager& m = AddManager();
    // Installed between the two recorders, so "second" gets the event only if the manager catches
    // the exception and goes on with its list.
    m.AddAnalyticsSDK(std::make_unique<Throwing>());
    m.AddAnalyticsSDK(std::make_unique<RecordingWrapper>(calls, "second"));
    Frames(1);  // pause notifications reach components that have started
    calls.clear();
    engine::LogCapture log;

    AnalyticsManager::LogEvent("ev_rewarded_success");
    AnalyticsManager::LeaveBreadcrumb("ShowInterstitialAd");
    AnalyticsManager::NotifyException(std::runtime_error("boom"), "GuiElement.AfterEnter");
    engine.ApplicationPause(true);

    std::vector<std::string> seen;
    // The recorder's label is in the context of a LogEvent call, so it is added for that
    // operation; for ApplicationPaused the label is already the name.
    for (const auto& c : calls)
        seen.push_back(c.op + ":" + c.name + (c.op == "LogEvent" ? ":" + c.context : ""));
    const std::vector<std::string> want = {"LogEvent:ev_rewarded_success:first",
                                           "LogEvent:ev_rewarded_success:second",
                                           "LeaveBreadcrumb:ShowInterstitialAd",
                                           "LeaveBreadcrumb:ShowInterstitialAd",
                                           "NotifyException:boom",
                                           "NotifyException:boom",
                                           "ApplicationPaused:first",
                                           "ApplicationPaused:second"};
    EXPECT_EQ(seen, want);
    // Two recorders give two entries for each call: 0 and 1 are the event, 2 and 3 the breadcrumb,
    // 4 and 5 the exception, 6 and 7 the pause.
    EXPECT_EQ(calls[4].context, "GuiElement.AfterEnter");
    EXPECT_TRUE(calls[6].flag);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Analytics SDK wrapper LogEvent: sdk down"), 1);
}

TEST_F(AnalyticsManagerTest, ExceptionLinesOfTheLogAreReportedOnceWithoutLooping) {
    // A wrapper that itself logs an exception while reporting one.
    struct Echoing : ZUM::Services::Analytics::AnalyticsSdkWrapperBase {
        int reports = 0;
        void NotifyException(const std::string&, const std::string&, engine::LogLevel) override {
            ++reports;
            // This line is itself of the exception level. Without a guard in the manager it would
            // be reported back to this wrapper, which would log again without end.
            engine::log::Exception("echo");
        }
    };
    AnalyticsManager& m = AddManager();
    auto echo = std::make_unique<Echoing>();
    Echoing& echoRef = *echo;
    m.AddAnalyticsSDK(std::move(echo));
    engine::LogCapture log;

    // CallSafely catches the exception and logs it as "Widget.OnFrame: bad frame"; the manager
    // picks up that line and reports it with the context "log".
    engine::CallSafely("Widget.OnFrame", [] { throw std::runtime_error("bad frame"); });

    auto reports = Calls("NotifyException");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].name, "Widget.OnFrame: bad frame");
    EXPECT_EQ(reports[0].context, "log");
    // One report shows that the "echo" line, logged during the report, did not start another.
    EXPECT_EQ(echoRef.reports, 1);
    // Other levels are not exception reports.
    engine::log::Error("just an error");
    EXPECT_EQ(Calls("NotifyException").size(), 1u);
}

TEST_F(AnalyticsManagerTest, AParameterCallbackThatThrowsGivesAnEmptyValue) {
    AnalyticsManager& m = AddManager();
    // Replaces the callback that AddManager installed. Only deviceID throws, so the other values
    // show that one failure does not spoil the rest of the event.
    m.SetCurrentParamValueFunc([](const std::string& p) -> std::string {
        if (p == "deviceID") throw std::runtime_error("no device");
        return "1";
    });
    engine::LogCapture log;
    AnalyticsManager::LogEvent("ev_death");
    auto events = Calls("LogEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters->Get("deviceID"), "");
    EXPECT_EQ(events[0].parameters->Get("coinsTotal"), "1");
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "Analytics parameter deviceID: no device"), 1);
}

struct DamagedSchema {
    const char* label;
    const char* text;  // null: no file at all
    // A part of the expected console text, searched for with Contains, not the whole line.
    const char* reason;
};

// Takes over the recorded calls and the helpers, but must not use AddManager, which would write a
// usable schema over the damaged one.
class DamagedSchemaTest : public AnalyticsManagerTest,
                          public testing::WithParamInterface<DamagedSchema> {};

TEST_P(DamagedSchemaTest, IsReportedOnceThenEveryEventIsDroppedAndTheGameRuns) {
    const DamagedSchema& c = GetParam();
    // With a null text nothing is written, so the load meets a missing resource.
    if (c.text) WriteAsset("Services/analyticsSchema.json", c.text);
    engine::LogCapture log;
    auto& m = scene.CreateObject("analytics").AddComponent<AnalyticsManager>();
    scene.Load();
    m.AddAnalyticsSDK(std::make_unique<RecordingWrapper>(calls));
    calls.clear();

    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "Analytics schema Services/analyticsSchema cannot be used"),
              1);
    EXPECT_TRUE(log.Contains(c.reason)) << c.label;
    EXPECT_FALSE(AnalyticsEvents::SchemaUsable());
    // Empties the log after the one schema error, so the check below proves that the dropped
    // events add no lines of their own.
    log.Clear();

    AnalyticsManager::LogEvent("ev_death");
    AnalyticsManager::LogEvent("ev_game_start", "day", "1");
    Frames(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Entries().empty());
    // The clock starts at zero, so 3 means that all three frames ran.
    EXPECT_EQ(engine.Clock().frameCount, 3u);
}

// The reasons for a wrong element name its position counted from zero: in ["x", 2] the number is
// parameters[1]. A file of blanks and a line break counts as empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSchemaTest,
    testing::Values(DamagedSchema{"cut short", R"({"events": [{"name": "ev_death")",
                                  "not valid JSON"},
                    DamagedSchema{"not an object", R"(["ev_death"])", "must be a JSON object"},
                    DamagedSchema{"events not a list", R"({"events": {"name": "ev_death"}})",
                                  "\"events\" must be an array"},
                    DamagedSchema{"name not a text", R"({"events": [{"name": 7}]})",
                                  "events[0].name must be a text"},
                    DamagedSchema{"parameter not a text",
                                  R"({"events": [{"name": "ev_a", "parameters": ["x", 2]}]})",
                                  "events[0].parameters[1] must be a text"},
                    DamagedSchema{"empty file", "  \n", "the resource is empty"},
                    DamagedSchema{"missing file", nullptr, "not found in Resources"}),
    [](const testing::TestParamInfo<DamagedSchema>& param) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "cut short"
        // becomes "cut_short". Two labels must not become the same name.
        std::string name = param.param.label;
        // The cast keeps isalnum defined for characters with a negative value.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// The static call has no manager to go to, so it must end in an error line and not in a crash.
TEST_F(AnalyticsManagerTest, AManagerlessSceneLogsTheMissingManagerAndSendsNothing) {
    scene.Load();
    engine::LogCapture log;
    AnalyticsManager::LogEvent("ev_death");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "No AnalyticsManager found"), 1);
}

}  // namespace
