// The event-analytics SDK as the game's wrapper talks to it: a version name,
// a start with options and a key, then named events with or without
// parameters. LocalEventAnalyticsSdk is the stand-in of this build: it records
// each call in the SDK call log (SdkCallLog.h).
#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/sdk/SdkParameters.h"

namespace engine::sdk {

enum class SdkLogLevel { Verbose, Debug, Info, Warning, Error };

struct EventAnalyticsStartOptions {
    bool logEnabled = false;
    SdkLogLevel logLevel = SdkLogLevel::Warning;
    bool crashReporting = false;
    /// Time spent in the background counts in the session metrics.
    bool includeBackgroundSessionsInMetrics = false;
    /// A return to the application within this interval continues the same session.
    std::chrono::milliseconds continueSessionInterval{10000};
};

/// What the SDK did with an event.
enum class EventRecordStatus { Recorded, NotStarted, Failed };
std::string_view EventRecordStatusName(EventRecordStatus status);

class EventAnalyticsSdk {
  public:
    virtual ~EventAnalyticsSdk() = default;
    virtual void SetVersionName(const std::string& versionName) = 0;
    /// Starts the SDK; `apiKey` is absent when the build has none configured.
    virtual void Start(const EventAnalyticsStartOptions& options,
                       const std::optional<std::string>& apiKey) = 0;
    /// Logs an event; `parameters` is null for an event without parameters.
    virtual EventRecordStatus LogEvent(const std::string& name,
                                       const SdkParameters* parameters) = 0;
};

/// Records calls in the engine's SdkCallLog under the SDK name "eventstats".
/// Parameters named in `pseudonymised` are written as SdkCallLog::Pseudonym of
/// their value. Events before Start are reported NotStarted and not recorded.
class LocalEventAnalyticsSdk : public EventAnalyticsSdk {
  public:
    static constexpr std::string_view SDK_NAME = "eventstats";

    explicit LocalEventAnalyticsSdk(std::set<std::string, std::less<>> pseudonymised = {})
        : pseudonymised_(std::move(pseudonymised)) {}

    void SetVersionName(const std::string& versionName) override;
    void Start(const EventAnalyticsStartOptions& options,
               const std::optional<std::string>& apiKey) override;
    EventRecordStatus LogEvent(const std::string& name, const SdkParameters* parameters) override;

    bool Started() const { return started_; }

  private:
    std::set<std::string, std::less<>> pseudonymised_;
    bool started_ = false;
};

}  // namespace engine::sdk
