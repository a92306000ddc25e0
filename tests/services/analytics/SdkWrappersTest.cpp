// The three SDK wrappers over the local SDKs: what they record in the data
// folder's analytics.jsonl, and what they keep out of it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/AppInfo.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SocialSdk.h"
#include "services/ServicesTestSupport.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionSdkWrapper.h"
#include "services/analytics/EventAnalyticsSdkWrapper.h"
#include "services/analytics/SocialSdkWrapper.h"
#include "services/keys/ApiKeyManager.h"

using namespace ZUM::Services::Analytics;
using ZUM::Managers::AnalyticsManager;
using ZUM::Managers::ApiKeyManager;

namespace {

// These strings are searched for verbatim in the record and the log, so an expected message or
// recorded value must not contain one of them. DEVICE_ID is also what the manager's parameter
// function returns for "deviceID".
constexpr const char* DEVICE_ID = "9f86d081884c7d659a2feaa0c55ad015";
constexpr const char* EVENT_KEY = "KXH4RTQWB2NL8YV6GJZ3";
constexpr const char* ATTRIBUTION_KEY = "Tq7RmZpK2vXbNw9sLdFgHj";

// The version and the keys are set in the fixture's constructor because a wrapper starts its SDK
// while it is being constructed. A wrapper built before them would record a start without them.
class SdkWrappersTest : public services_test::ServicesTest {
  protected:
    SdkWrappersTest() {
        engine.Service<engine::AppInfo>().SetVersion("1.4.2");
        ApiKeyManager::Add("eventstats", EVENT_KEY);
        ApiKeyManager::Add("attribution", ATTRIBUTION_KEY);
    }

    std::filesystem::path LogFile() const { return data.Path() / "analytics.jsonl"; }

    // Reads the file afresh on each call, so a result is a snapshot and later SDK calls need a new
    // call. A file that does not exist gives an empty vector, and a line that is not valid JSON
    // throws, which fails the test.
    std::vector<nlohmann::ordered_json> Lines() const {
        std::vector<nlohmann::ordered_json> out;
        for (const auto& line : services_test::ReadLines(LogFile()))
            out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }

    // The asset root has to change before the component is added and the scene loads, so that the
    // manager finds the shipped schema. Parameters other than the two named ones get "7", which
    // keeps a schema with further parameters from needing changes here.
    AnalyticsManager& ManagerWithShippedSchema() {
        UseShippedAssets();
        auto& m = scene.CreateObject("analytics").AddComponent<AnalyticsManager>();
        scene.Load();
        m.SetCurrentParamValueFunc([](const std::string& p) -> std::string {
            if (p == "deviceID") return DEVICE_ID;
            if (p == "levelID") return "2";
            return "7";
        });
        return m;
    }
};

// Constructing the wrapper is the whole action: both lines come from its constructor, the version
// first and then the start. The key shows up only as the boolean "apiKeyGiven".
TEST_F(SdkWrappersTest, TheEventWrapperStartsTheSdkWithItsOptionsAndNoKeyInTheRecord) {
    EventAnalyticsSdkWrapper wrapper;
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["sdk"], "eventstats");
    EXPECT_EQ(lines[0]["call"], "SetVersionName");
    EXPECT_EQ(lines[0]["versionName"], "1.4.2");
    EXPECT_EQ(lines[1]["call"], "Start");
    EXPECT_EQ(lines[1]["logEnabled"], true);
    EXPECT_EQ(lines[1]["logLevel"], "verbose");
    EXPECT_EQ(lines[1]["crashReporting"], true);
    EXPECT_EQ(lines[1]["includeBackgroundSessionsInMetrics"], true);
    EXPECT_EQ(lines[1]["continueSessionMillis"], 6000);
    EXPECT_EQ(lines[1]["apiKeyGiven"], true);
    // Timestamps are UTC with milliseconds.
    const std::string time = lines[0]["time"];
    // The form YYYY-MM-DDThh:mm:ss.mmmZ has 10 + 1 + 8 + 4 + 1 = 24 characters. A stamp without
    // milliseconds would have 20.
    EXPECT_EQ(time.size(), 24u) << time;
    EXPECT_EQ(time.back(), 'Z');
}

TEST_F(SdkWrappersTest, AnEventReachesTheRecordWithItsParametersAndAPseudonymForTheDevice) {
    auto& m = ManagerWithShippedSchema();
    m.AddAnalyticsSDK(std::make_unique<EventAnalyticsSdkWrapper>());
    // Created after the wrapper has started, so the counts below concern the two events and not
    // the start.
    engine::LogCapture log;

    // The caller passes just "placementAd"; "levelID" and "deviceID" are filled in by the manager
    // from the parameter function. The same event is sent twice so that the two pseudonyms can be
    // compared.
    AnalyticsManager::LogEvent("ev_interstitial_show", "placementAd", "youLose");
    AnalyticsManager::LogEvent("ev_interstitial_show", "placementAd", "youLose");

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    // Indexes 0 and 1 hold the version and start calls, so the events are at 2 and 3.
    const auto& event = lines[2];
    EXPECT_EQ(event["call"], "LogEvent");
    EXPECT_EQ(event["event"], "ev_interstitial_show");
    EXPECT_EQ(event["parameters"]["placementAd"], "youLose");
    EXPECT_EQ(event["parameters"]["levelID"], "2");
    const std::string pseudonym = event["parameters"]["deviceID"];
    EXPECT_EQ(pseudonym, engine::sdk::SdkCallLog::Pseudonym(DEVICE_ID));
    // Searching backwards from position 0 can match only at index 0, which makes this a "starts
    // with" check.
    EXPECT_EQ(pseudonym.rfind("sha256:", 0), 0u);
    EXPECT_EQ(lines[3]["parameters"]["deviceID"],
              pseudonym);  // stable, so events still group by device
    // A recorded event is routine: a debug line, no warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "Event ev_interstitial_show: Recorded"), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Event ev_interstitial_show: Recorded"), 0);

    // Neither the device id nor any key appears anywhere in the file or the log.
    const std::string file = services_test::ReadFile(LogFile());
    for (const char* secret : {DEVICE_ID, EVENT_KEY, ATTRIBUTION_KEY}) {
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}

TEST_F(SdkWrappersTest, TheAttributionWrapperMakesItsCallbackObjectUnderTheGivenParent) {
    auto& ads = scene.CreateObject("ads");
    scene.Load();
    AttributionSdkWrapper wrapper(&ads);

    auto callbacks = wrapper.CallbackObject();
    // A fatal check, since the handle is dereferenced on the next lines.
    ASSERT_TRUE(callbacks);
    EXPECT_EQ(callbacks->Parent(), &ads);
    EXPECT_EQ(callbacks->Name(), "AttributionCallbacks");
    EXPECT_NE(callbacks->GetComponent<engine::sdk::AttributionCallbackReceiver>(), nullptr);

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["sdk"], "attribution");
    EXPECT_EQ(lines[0]["call"], "SetDeveloperKey");
    EXPECT_EQ(lines[0]["keyGiven"], true);
    EXPECT_EQ(lines[1]["call"], "Init");
    EXPECT_EQ(lines[1]["callbackObject"], "AttributionCallbacks");
    // The record says that a key was given, and this confirms that the key's text did not go in
    // with it.
    EXPECT_EQ(services_test::ReadFile(LogFile()).find(ATTRIBUTION_KEY), std::string::npos);
}

// The null parent is a valid argument: the callback object is still made, but at the top of the
// scene.
TEST_F(SdkWrappersTest, WithoutAParentTheCallbackObjectIsARootObject) {
    scene.Load();
    AttributionSdkWrapper wrapper(nullptr);
    ASSERT_TRUE(wrapper.CallbackObject());
    EXPECT_EQ(wrapper.CallbackObject()->Parent(), nullptr);
}

TEST_F(SdkWrappersTest, TheSocialWrapperInitialisesActivatesAndFollowsTheSdkHidingTheGame) {
    auto sdk = std::make_unique<engine::sdk::LocalSocialSdk>();
    // The reference is taken before ownership moves into the wrapper. Moving the pointer does not
    // move the SDK object, so `local` stays valid while the wrapper holds it.
    engine::sdk::LocalSocialSdk& local = *sdk;
    SocialSdkWrapper wrapper(std::move(sdk));

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["sdk"], "social");
    EXPECT_EQ(lines[0]["call"], "Init");
    EXPECT_EQ(lines[1]["call"], "ActivateApp");

    // Hiding the game sets the time scale to 0, which stops scaled time, and showing it again
    // brings back 1.
    local.SimulateGameVisibility(false);
    EXPECT_EQ(engine.Settings().timeScale, 0.0f);
    local.SimulateGameVisibility(true);
    EXPECT_EQ(engine.Settings().timeScale, 1.0f);

    // An SDK that is already initialised is only told of the activation.
    wrapper.InitSDK();
    // Two lines came from construction, so a third line alone means that the second InitSDK added
    // the activation and no further "Init".
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[2]["call"], "ActivateApp");
}

TEST_F(SdkWrappersTest, ASocialSdkThatFailsToInitialiseIsLogged) {
    // Reports completion while IsInitialized stays false. The wrapper therefore has to ask the SDK
    // for its state once the callback arrives, and must not take the callback itself as success.
    struct Failing : engine::sdk::SocialSdk {
        bool IsInitialized() const override { return false; }
        void ActivateApp() override { ADD_FAILURE() << "activated without init"; }
        void Init(InitCompleted done, GameVisibility) override { done(); }
    };
    // The capture must exist before the wrapper, because the error is logged during construction.
    engine::LogCapture log;
    SocialSdkWrapper wrapper(std::make_unique<Failing>());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Failed to initialize the social SDK"), 1);
}

TEST_F(SdkWrappersTest, TheEventLineIsAWarningOnlyWhenTheSdkDidNotRecordTheEvent) {
    // An SDK that answers every event with one status.
    struct FixedStatusSdk : engine::sdk::EventAnalyticsSdk {
        explicit FixedStatusSdk(engine::sdk::EventRecordStatus s) : status(s) {}
        void SetVersionName(const std::string&) override {}
        void Start(const engine::sdk::EventAnalyticsStartOptions&,
                   const std::optional<std::string>&) override {}
        engine::sdk::EventRecordStatus LogEvent(const std::string&,
                                                const engine::sdk::SdkParameters*) override {
            return status;
        }
        engine::sdk::EventRecordStatus status;
    };
    using Status = engine::sdk::EventRecordStatus;
    // Each row gives the status the SDK answers, the exact line expected and its level. Recorded
    // is routine and goes to debug; the two other statuses are warnings.
    const struct {
        Status status;
        const char* line;
        engine::LogLevel level;
    } cases[] = {
        {Status::Recorded, "Event ev_death: Recorded", engine::LogLevel::Debug},
        {Status::NotStarted, "Event ev_death: NotStarted", engine::LogLevel::Warning},
        {Status::Failed, "Event ev_death: Failed", engine::LogLevel::Warning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A new wrapper for each case keeps a failure in one row from affecting how the next is
        // reported, as repeated failures are folded into one warning. It is built before the
        // capture so that its start-up cannot add to the single entry expected.
        EventAnalyticsSdkWrapper wrapper(std::make_unique<FixedStatusSdk>(c.status));
        engine::LogCapture log;
        wrapper.LogEvent("ev_death", nullptr);
        EXPECT_EQ(log.Count(c.level, c.line), 1);
        EXPECT_EQ(log.Entries().size(), 1u) << "one line, at one level";
    }
}

TEST_F(SdkWrappersTest, AnUnwritableRecordIsReportedOnceAndTheGameCarriesOn) {
    // The folder does not exist, so writes to it fail. It is set before the wrapper is made, which
    // puts the start calls among the failures too.
    engine.Service<engine::sdk::SdkCallLog>().SetFolder(data.Path() / "missing" / "folder");
    engine::LogCapture log;
    EventAnalyticsSdkWrapper wrapper;
    for (int i = 0; i < 5; ++i) wrapper.LogEvent("ev_death", nullptr);
    // The start calls and five events all fail to be written, yet the log error appears once.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Could not write the analytics log"), 1);
    // One warning for the run of failed events, and their count once one is recorded again.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Event ev_death: Failed"), 1);
    // Pointing the record at a folder that exists ends the run of failures. The sixth event is
    // written and reports 5, the number of lost events; the failed start calls are not in that
    // count.
    engine.Service<engine::sdk::SdkCallLog>().SetFolder(data.Path());
    wrapper.LogEvent("ev_death", nullptr);
    EXPECT_EQ(
        log.Count(engine::LogLevel::Warning, "Events are recorded again, after 5 that were not"),
        1);
}

}  // namespace
