// CrashReportSdkWrapper: the place for a crash-reporting SDK (it would take
// breadcrumbs and exception reports). It overrides nothing and is installed
// nowhere.
#pragma once

#include "services/analytics/AnalyticsSdkWrapperBase.h"

namespace ZUM::Services::Analytics {

class CrashReportSdkWrapper : public AnalyticsSdkWrapperBase {};

}  // namespace ZUM::Services::Analytics
