/*
 * Sends events, breadcrumbs and exception reports to the installed SDK wrappers, with
 * ForEachWrapper as the one path into them. The static functions that send find the manager
 * through Instance and do nothing when there is none. LogEvent validates and fills an event before
 * LogPreparedEvent sends it. Prepare loads the schema and adds a log sink, which turns
 * Exception-level lines into reports until the manager is destroyed.
 */
#include "services/analytics/AnalyticsManager.h"

#include "services/console/ConsoleManager.h"

namespace ZUM::Managers {

using Services::Analytics::AnalyticsEvents;

// exceptionSinkId_ stays 0 in the copy, so destroying the copy cannot remove the original's sink.
AnalyticsManager::AnalyticsManager(const AnalyticsManager& other)
    : Manager<AnalyticsManager>(other), eventsMuted(other.eventsMuted) {}

AnalyticsManager::~AnalyticsManager() {
    UnsubscribeFromExceptionLines();
}

void AnalyticsManager::Prepare() {
    AnalyticsEvents::SyncEventsFromJson();
    SubscribeToExceptionLines();
}

void AnalyticsManager::OnDestroyed() {
    UnsubscribeFromExceptionLines();
}

// The sink captures this, so it must be removed before the manager goes. An id of 0 means not
// subscribed, which makes a repeated subscribe or unsubscribe do nothing; OnDestroyed and the
// destructor can therefore both call the latter.
void AnalyticsManager::SubscribeToExceptionLines() {
    if (exceptionSinkId_ != 0) return;
    exceptionSinkId_ = engine::log::AddSink([this](const engine::LogEntry& entry) {
        // A wrapper that logs an exception while reporting one must not loop.
        if (entry.level != engine::LogLevel::Exception || forwardingException_) return;
        forwardingException_ = true;
        ForEachWrapper("NotifyException", [&](SdkWrapper& w) {
            w.NotifyException(entry.message, "log", engine::LogLevel::Exception);
        });
        // Reached even if a wrapper throws, because ForEachWrapper catches it; left true, the flag
        // would stop all later forwarding.
        forwardingException_ = false;
    });
}

void AnalyticsManager::UnsubscribeFromExceptionLines() {
    if (exceptionSinkId_ == 0) return;
    engine::log::RemoveSink(exceptionSinkId_);
    exceptionSinkId_ = 0;
}

void AnalyticsManager::ForEachWrapper(std::string_view operation,
                                      const std::function<void(SdkWrapper&)>& call) {
    // By index: a wrapper may install another while it is being called.
    for (std::size_t i = 0; i < sdkWrappers.size(); ++i) {
        // The raw pointer stays valid if the vector grows during the call, since only the
        // unique_ptr moves. With two wrappers, one that adds a third raises the size to 3, and the
        // third gets this call too.
        SdkWrapper* wrapper = sdkWrappers[i].get();
        if (!wrapper) continue;
        try {
            call(*wrapper);
        } catch (const std::exception& e) {
            // Not at the Exception level: such a line would be reported back to the wrappers.
            engine::log::Error("Analytics SDK wrapper {}: {}", operation, e.what());
        } catch (...) {
            engine::log::Error("Analytics SDK wrapper {}: unknown exception", operation);
        }
    }
}

AnalyticsManager& AnalyticsManager::AddAnalyticsSDK(std::unique_ptr<SdkWrapper> sdk) {
    VANTLE_CHECK_OR_RETURN(sdk != nullptr,
                           "AnalyticsManager::AddAnalyticsSDK: pass a wrapper, not null", *this);
    sdkWrappers.push_back(std::move(sdk));
    return *this;
}

AnalyticsManager& AnalyticsManager::SetCurrentParamValueFunc(
    Services::Analytics::ParamValueFunc func) {
    AnalyticsEvents::SetGetCurrentParamValueFunc(std::move(func));
    return *this;
}

// The order of the checks matters: muting or an unusable schema ends the call before the name is
// looked up, so neither produces an unknown-event error.
void AnalyticsManager::LogEvent(std::string_view ev, const EventParameters* extraParameters) {
    AnalyticsManager* manager = Instance();
    if (!manager || manager->eventsMuted) return;
    if (!AnalyticsEvents::SchemaUsable()) return;  // reported once when the schema was loaded
    if (!AnalyticsEvents::EventNameValid(ev)) {
        engine::log::Error("Unknown analytics event " + std::string(ev));
        // The line above is at the Error level, which the sink ignores, so this call gives the
        // wrappers their one report.
        NotifyException("LogEvent", "EventNameInvalid " + std::string(ev),
                        engine::LogLevel::Exception);
        return;
    }
    EventParameters map = AnalyticsEvents::UpdateWithParamValues(ev, extraParameters);
    // The map lives only until this function returns, so a wrapper that needs the parameters later
    // has to copy them. With no entries the wrappers get null.
    LogPreparedEvent(ev, map.empty() ? nullptr : &map);
}

void AnalyticsManager::LogEvent(std::string_view ev, const EventParameters& extraParameters) {
    LogEvent(ev, &extraParameters);
}

void AnalyticsManager::LogEvent(std::string_view ev, const std::string& paramKey,
                                std::string paramValue) {
    EventParameters extra;
    extra[paramKey] = std::move(paramValue);
    LogEvent(ev, &extra);
}

// Neither the mute flag nor the schema is consulted here; LogEvent does that.
void AnalyticsManager::LogPreparedEvent(std::string_view ev, const EventParameters* pams) {
    AnalyticsManager* manager = Instance();
    if (!manager) return;
    LogToConsole("log: " + std::string(ev));
    const std::string name(ev);
    manager->ForEachWrapper("LogEvent", [&](SdkWrapper& w) { w.LogEvent(name, pams); });
}

void AnalyticsManager::LeaveBreadcrumb(std::string_view name) {
    AnalyticsManager* manager = Instance();
    if (!manager) return;
    const std::string text(name);
    manager->ForEachWrapper("LeaveBreadcrumb", [&](SdkWrapper& w) { w.LeaveBreadcrumb(text); });
}

void AnalyticsManager::NotifyException(const std::exception& e, std::string_view context) {
    NotifyException(e.what(), context, engine::LogLevel::Exception);
}

void AnalyticsManager::NotifyException(std::string_view message, std::string_view context,
                                       engine::LogLevel type) {
    AnalyticsManager* manager = Instance();
    if (!manager) return;
    const std::string name(message);
    const std::string where(context);
    manager->ForEachWrapper("NotifyException",
                            [&](SdkWrapper& w) { w.NotifyException(name, where, type); });
}

void AnalyticsManager::LogToConsole(std::string_view message) {
    // The debug log keeps every line; the developer console shows them while it exists.
    const std::string line = std::string(CONSOLE_PREFIX) + std::string(message);
    engine::log::Debug(line);
    ConsoleManager::Log(line);
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    ForEachWrapper("ApplicationPaused", [&](SdkWrapper& w) { w.ApplicationPaused(paused); });
}

}  // namespace ZUM::Managers
