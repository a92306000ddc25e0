// The advert settings are JSON that studios edit by hand (the test ad
// network's settings file) or that could come from a server (the ads
// configuration): any text must be refused with a reason or read into values
// within their limits, and a configuration update must never fail.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/sdk/TestAdNetworkSettings.h"
#include "services/ads/AdsConfig.h"

namespace {

bool Within(const engine::sdk::TestAdKindSettings& k) {
    constexpr float MAX = engine::sdk::TestAdNetworkSettings::MAX_SECONDS;
    return k.loadSeconds >= 0 && k.loadSeconds <= MAX && k.fillRate >= 0 && k.fillRate <= 1 &&
           k.countdownSeconds >= 0 && k.countdownSeconds <= MAX && k.showFailRate >= 0 &&
           k.showFailRate <= 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::log::SetStderrEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = engine::sdk::ParseTestAdNetworkSettings(text);
    if (!parsed.settings) {
        if (parsed.error.empty()) __builtin_trap();
    } else if (!Within(parsed.settings->interstitial) || !Within(parsed.settings->rewarded) ||
               !Within(parsed.settings->banner)) {
        __builtin_trap();
    }
    ZUM::Services::Ads::AdsConfig config;
    config.UpdateConfigs(text);
    (void)config.ToString();
    return 0;
}
