// EventAnalyticsSdkWrapper: sends the game's events to the event-analytics SDK.
//
// On construction it gives the SDK the application's version name (AppInfo),
// then starts it with logging on at the verbose level, crash reporting on, time
// in the background counted in the metrics, a 6000 ms continuation interval
// and the key registered under "eventstats" (ApiKeyManager, prepared before). Each
// event is logged with its parameters (or without, when there are none), then
// "Event <name>: <recording status>" is written to the log as a warning.
//
// Without an SDK of the platform it uses LocalEventAnalyticsSdk, which records
// the calls in "analytics.jsonl"; there the values of IDENTIFYING_PARAMETERS
// (the device id) are replaced by a pseudonym, since that file is a test and
// support record that gets copied around.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/sdk/EventAnalyticsSdk.h"
#include "services/analytics/AnalyticsSdkWrapperBase.h"

namespace ZUM::Services::Analytics {

class EventAnalyticsSdkWrapper : public AnalyticsSdkWrapperBase {
  public:
    static constexpr std::string_view EVENTSTATS_APIKEY_NAME = "eventstats";
    static constexpr long CONTINUE_SESSION_MILLIS = 6000;
    /// Parameters that identify the device or the player.
    static const std::set<std::string, std::less<>>& IDENTIFYING_PARAMETERS();

    /// With the local SDK.
    EventAnalyticsSdkWrapper();
    explicit EventAnalyticsSdkWrapper(std::unique_ptr<engine::sdk::EventAnalyticsSdk> sdk);

    void InitSDK() override;
    void LogEvent(const std::string& name, const engine::sdk::SdkParameters* pams) override;

    engine::sdk::EventAnalyticsSdk& Sdk() { return *sdk_; }

  private:
    std::unique_ptr<engine::sdk::EventAnalyticsSdk> sdk_;
    int unrecorded_ = 0;  // events not recorded since the last that was
};

}  // namespace ZUM::Services::Analytics
