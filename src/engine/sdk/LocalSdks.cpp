// The local stand-ins of the analytics SDKs: each call is one line in the
// engine's SdkCallLog.
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/EventAnalyticsSdk.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SocialSdk.h"

namespace engine::sdk {

namespace {

// Returns false when there is no current engine or the log does not take the entry. LogEvent
// passes that result on; the other callers drop it, so their calls can go unrecorded without
// notice.
bool Record(std::string_view sdk, std::string_view call,
            const nlohmann::ordered_json& fields = {}) {
    Engine* engine = Engine::Current();
    if (!engine) return false;
    return engine->Service<SdkCallLog>().Append(sdk, call, fields);
}

std::string_view LevelName(SdkLogLevel level) {
    switch (level) {
        case SdkLogLevel::Verbose:
            return "verbose";
        case SdkLogLevel::Debug:
            return "debug";
        case SdkLogLevel::Info:
            return "info";
        case SdkLogLevel::Warning:
            return "warning";
        case SdkLogLevel::Error:
            return "error";
    }
    return "?";
}

/// Whether a key was configured, never the key itself.
bool KeyGiven(const std::optional<std::string>& key) {
    // An empty string counts as no key, the same as an absent one.
    return key.has_value() && !key->empty();
}

}  // namespace

std::string_view EventRecordStatusName(EventRecordStatus status) {
    switch (status) {
        case EventRecordStatus::Recorded:
            return "Recorded";
        case EventRecordStatus::NotStarted:
            return "NotStarted";
        case EventRecordStatus::Failed:
            return "Failed";
    }
    return "?";
}

void LocalEventAnalyticsSdk::SetVersionName(const std::string& versionName) {
    Record(SDK_NAME, "SetVersionName", {{"versionName", versionName}});
}

void LocalEventAnalyticsSdk::Start(const EventAnalyticsStartOptions& options,
                                   const std::optional<std::string>& apiKey) {
    // Set before recording and whatever the outcome, so after a Start that could not be logged,
    // events report Failed rather than NotStarted.
    started_ = true;
    Record(SDK_NAME, "Start",
           {{"logEnabled", options.logEnabled},
            {"logLevel", LevelName(options.logLevel)},
            {"crashReporting", options.crashReporting},
            {"includeBackgroundSessionsInMetrics", options.includeBackgroundSessionsInMetrics},
            {"continueSessionMillis", options.continueSessionInterval.count()},
            {"apiKeyGiven", KeyGiven(apiKey)}});
}

EventRecordStatus LocalEventAnalyticsSdk::LogEvent(const std::string& name,
                                                   const SdkParameters* parameters) {
    if (!started_) return EventRecordStatus::NotStarted;
    nlohmann::ordered_json fields;
    // Assigning by key turns the null value into an object, and the ordered type keeps "event"
    // ahead of "parameters" in the entry.
    fields["event"] = name;
    // A null pointer leaves "parameters" out altogether, while an empty set is written as an empty
    // object.
    if (parameters) {
        nlohmann::ordered_json values = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *parameters) {
            // The parameter's name stays readable; only its value is replaced. For example, with
            // "user" in pseudonymised_, the key "user" is kept and its value becomes the
            // pseudonym.
            values[key] = pseudonymised_.contains(key) ? SdkCallLog::Pseudonym(value) : value;
        }
        fields["parameters"] = std::move(values);
    }
    return Record(SDK_NAME, "LogEvent", fields) ? EventRecordStatus::Recorded
                                                : EventRecordStatus::Failed;
}

void LocalAttributionSdk::SetDeveloperKey(const std::optional<std::string>& key) {
    Record(SDK_NAME, "SetDeveloperKey", {{"keyGiven", KeyGiven(key)}});
}

void LocalAttributionSdk::Init(const std::optional<std::string>& key,
                               const std::string& callbackObjectName) {
    Record(SDK_NAME, "Init", {{"keyGiven", KeyGiven(key)}, {"callbackObject", callbackObjectName}});
}

void LocalSocialSdk::ActivateApp() {
    Record(SDK_NAME, "ActivateApp");
}

// Completes synchronously: onInitComplete runs before Init returns, even if nothing could be
// recorded. The visibility callback is stored first, so the completion handler can already trigger
// it. A further Init replaces the stored callback.
void LocalSocialSdk::Init(InitCompleted onInitComplete, GameVisibility onHideGame) {
    initialized_ = true;
    onHideGame_ = std::move(onHideGame);
    Record(SDK_NAME, "Init");
    if (onInitComplete) onInitComplete();
}

void LocalSocialSdk::SimulateGameVisibility(bool gameShown) {
    // Does nothing before Init, or when Init was given an empty callback. The call is passed
    // straight on and is not recorded.
    if (onHideGame_) onHideGame_(gameShown);
}

}  // namespace engine::sdk
