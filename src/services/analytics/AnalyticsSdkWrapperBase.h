// AnalyticsSdkWrapperBase: what the analytics manager hands events,
// breadcrumbs, exception reports and pause notifications to. Each wrapper
// translates them into calls of one platform SDK; every operation does nothing
// here, so a wrapper overrides only what its SDK takes.
//
// A wrapper initialises its SDK when it is constructed: C++ cannot reach a
// derived override from the base constructor, so each concrete wrapper calls
// its own InitSDK() at the end of its constructor. Wrappers are owned by the
// analytics manager (installed once at start-up, never removed).
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/sdk/SdkParameters.h"

namespace ZUM::Services::Analytics {

class AnalyticsSdkWrapperBase {
  public:
    virtual ~AnalyticsSdkWrapperBase() = default;

    virtual void ApplicationPaused(bool pause) { (void)pause; }
    virtual void InitSDK() {}
    virtual void LeaveBreadcrumb(const std::string& name) { (void)name; }
    /// `pams` is null for an event without parameters.
    virtual void LogEvent(const std::string& name, const engine::sdk::SdkParameters* pams) {
        (void)name;
        (void)pams;
    }
    /// `type` is the log severity of the report.
    virtual void NotifyException(const std::string& name, const std::string& context,
                                 engine::LogLevel type) {
        (void)name;
        (void)context;
        (void)type;
    }
};

}  // namespace ZUM::Services::Analytics
