// AnalyticsManager: the single door through which the game reports named
// events, breadcrumbs and exceptions.
//
// LogEvent checks the event's name against the schema (AnalyticsEvents), fills
// the parameters the schema lists for it with their current values, lets the
// caller's parameters win, and hands the result to every installed SDK
// wrapper, in installation order. An unlisted name logs the error
// "Unknown analytics event <name>", is reported through NotifyException and is
// not sent. While EventsMuted is set every event is dropped without a trace.
// When the schema could not be loaded, its one error line has been written at
// preparation and events are dropped silently.
//
// Exceptions: besides the explicit NotifyException calls (the GUI's hook
// guards report through it), every line logged at the Exception level (hook,
// routine and callback boundaries that caught one) is passed to the wrappers
// as an exception report with the context "log". Code that reports through
// NotifyException should therefore not also log the same exception at that
// level.
//
// Lifetime: a Manager (see core/Manager.h); the static operations reach the
// instance of the current engine. Wrappers live as long as the manager. Every
// call into a wrapper is guarded: a wrapper that throws is logged and the
// others still get the call.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Manager.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/AnalyticsSdkWrapperBase.h"

namespace ZUM::Managers {

class AnalyticsManager : public Manager<AnalyticsManager> {
    VANTLE_COMPONENT(AnalyticsManager)
  public:
    using SdkWrapper = Services::Analytics::AnalyticsSdkWrapperBase;
    using EventParameters = Services::Analytics::EventParameters;

    /// The developer console's prefix for analytics lines.
    static constexpr std::string_view CONSOLE_PREFIX = "ZUM.AE ";

    AnalyticsManager() = default;
    /// A copy starts with no wrappers and no log subscription (it is a new manager).
    AnalyticsManager(const AnalyticsManager& other);
    ~AnalyticsManager() override;

    std::vector<std::unique_ptr<SdkWrapper>> sdkWrappers;

    bool EventsMuted() const { return eventsMuted; }
    void SetEventsMuted(bool muted) { eventsMuted = muted; }

    /// Appends a wrapper (which has initialised its SDK on construction).
    AnalyticsManager& AddAnalyticsSDK(std::unique_ptr<SdkWrapper> sdk);
    /// Installs the callback that gives a parameter's current value.
    AnalyticsManager& SetCurrentParamValueFunc(Services::Analytics::ParamValueFunc func);

    /// Validates, fills and sends an event; `extraParameters` may be null.
    static void LogEvent(std::string_view ev, const EventParameters* extraParameters = nullptr);
    static void LogEvent(std::string_view ev, const EventParameters& extraParameters);
    static void LogEvent(std::string_view ev, const std::string& paramKey, std::string paramValue);
    /// "ZUM.AE log: <ev>" to the console, then the event to every wrapper as it is.
    static void LogPreparedEvent(std::string_view ev, const EventParameters* pams);
    static void LeaveBreadcrumb(std::string_view name);
    /// The exception's message, with `context` (where it was caught) standing in for
    /// the stack trace, at the Exception severity.
    static void NotifyException(const std::exception& e, std::string_view context = {});
    static void NotifyException(std::string_view message, std::string_view context,
                                engine::LogLevel type);
    /// CONSOLE_PREFIX + message to the debug log and to the developer console.
    static void LogToConsole(std::string_view message);

    void OnApplicationPause(bool paused) override;
    void OnDestroyed() override;

  protected:
    void Prepare() override;

  private:
    /// Calls `call` on every wrapper, each guarded.
    void ForEachWrapper(std::string_view operation, const std::function<void(SdkWrapper&)>& call);
    void SubscribeToExceptionLines();
    void UnsubscribeFromExceptionLines();

    bool eventsMuted = false;
    int exceptionSinkId_ = 0;
    bool forwardingException_ = false;
};

}  // namespace ZUM::Managers
