#include "services/analytics/AnalyticsParams.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/platform/AppInfo.h"

namespace ZUM::Services::Analytics {

std::string AnalyticsParams::GetCurrentValue(const std::string& param) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return "";
    if (param == "deviceID") return engine->Service<engine::AppInfo>().DeviceId();
    return "";
}

std::string AnalyticsParams::LevelIdText(float tryb) {
    // fmt's default float form is the shortest text that reads back to the same value.
    return fmt::format("{}", tryb);
}

}  // namespace ZUM::Services::Analytics
