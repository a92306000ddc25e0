#include "services/analytics/EventAnalyticsSdkWrapper.h"

#include "engine/core/Engine.h"
#include "engine/platform/AppInfo.h"
#include "services/keys/ApiKeyManager.h"

namespace ZUM::Services::Analytics {

const std::set<std::string, std::less<>>& EventAnalyticsSdkWrapper::IDENTIFYING_PARAMETERS() {
    // Built on the first call and kept until the program ends, so the reference can be held; the
    // default constructor passes it to the local SDK.
    static const std::set<std::string, std::less<>> names = {"deviceID"};
    return names;
}

EventAnalyticsSdkWrapper::EventAnalyticsSdkWrapper()
    : EventAnalyticsSdkWrapper(
          std::make_unique<engine::sdk::LocalEventAnalyticsSdk>(IDENTIFYING_PARAMETERS())) {}

EventAnalyticsSdkWrapper::EventAnalyticsSdkWrapper(
    std::unique_ptr<engine::sdk::EventAnalyticsSdk> sdk)
    : sdk_(std::move(sdk)) {
    EventAnalyticsSdkWrapper::InitSDK();
}

void EventAnalyticsSdkWrapper::InitSDK() {
    engine::Engine* engine = engine::Engine::Current();
    // Without a current engine the version name is empty, and the SDK is started all the same.
    sdk_->SetVersionName(engine ? engine->Service<engine::AppInfo>().Version() : std::string());
    engine::sdk::EventAnalyticsStartOptions options;
    options.logEnabled = true;
    options.logLevel = engine::sdk::SdkLogLevel::Verbose;
    options.crashReporting = true;
    options.includeBackgroundSessionsInMetrics = true;
    // The constant is a plain number, so the unit is fixed here: 6000 becomes six seconds.
    options.continueSessionInterval = std::chrono::milliseconds(CONTINUE_SESSION_MILLIS);
    sdk_->Start(options, Managers::ApiKeyManager::GetKey(EVENTSTATS_APIKEY_NAME));
}

void EventAnalyticsSdkWrapper::LogEvent(const std::string& name,
                                        const engine::sdk::SdkParameters* pams) {
    const engine::sdk::EventRecordStatus status = sdk_->LogEvent(name, pams);
    // Every event passes here: a recorded one is routine (verbose output only); an SDK that
    // was not started or could not record it is worth a warning, once per run of such
    // events (a full disk would otherwise warn at every event), with their count at its end.
    const std::string_view statusName = engine::sdk::EventRecordStatusName(status);
    if (status == engine::sdk::EventRecordStatus::Recorded) {
        engine::log::Debug("Event {0}: {1}", name, statusName);
        if (unrecorded_ > 0)
            engine::log::Warning("Events are recorded again, after {} that were not", unrecorded_);
        unrecorded_ = 0;
    } else if (unrecorded_++ == 0) {
        engine::log::Warning(
            "Event {0}: {1} (the events that follow are counted until one is "
            "recorded)",
            name, statusName);
    }
}

}  // namespace ZUM::Services::Analytics
