// InstallTrackerSdkWrapper: the place for a second install-tracking SDK.
// It overrides nothing and is installed nowhere.
#pragma once

#include "services/analytics/AnalyticsSdkWrapperBase.h"

namespace ZUM::Services::Analytics {

class InstallTrackerSdkWrapper : public AnalyticsSdkWrapperBase {};

}  // namespace ZUM::Services::Analytics
