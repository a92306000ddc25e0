/*
 * Turns a JSON text into the three advert configurations and answers whether each kind is switched
 * on. UpdateConfigs parses the text and hands each block it finds to that kind's constructor,
 * which reads fields through ReadWhole or ReadNumber. A field that cannot be read is reported to
 * analytics and keeps its default, so one bad value does not reject the rest. The Enabled methods
 * combine the stored flag with the ads manager's live state, so their answer can change without a
 * new configuration.
 */
#include "services/ads/AdsConfig.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/JsonDepth.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace ZUM::Services::Ads {

namespace {

using Managers::AdsManager;
using Managers::AnalyticsManager;

void ReportBadConfig(const std::string& text) {
    AnalyticsManager::NotifyException(text, "AdsConfig", engine::LogLevel::Exception);
}

/// The number under `key`: its float view, or nothing when the key is missing (reported) or
/// holds no number (reported).
std::optional<double> ReadNumber(const nlohmann::json& block, std::string_view key) {
    auto it = block.find(key);
    if (it == block.end()) {
        ReportBadConfig(MissingKeyText(key));
        return std::nullopt;
    }
    // JSON booleans are not numbers to the library, so they are converted first: true reads as 1
    // and false as 0.
    if (it->is_boolean()) return it->get<bool>() ? 1.0 : 0.0;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        ReportBadConfig(fmt::format("Key '{}' in provided json is not a number", key));
        return std::nullopt;
    }
    return it->get<double>();
}

/// The integer view: the whole part, held within the 32-bit range.
std::optional<std::int32_t> ReadWhole(const nlohmann::json& block, std::string_view key) {
    const std::optional<double> value = ReadNumber(block, key);
    if (!value) return std::nullopt;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    // Clamping comes before the cast because converting an out-of-range double to an integer is
    // undefined. For example, 2.9 gives 2, 3000000000 gives 2147483647, and an "enabled" of 0.5
    // becomes 0, which means off.
    return static_cast<std::int32_t>(std::clamp(std::trunc(*value), lo, hi));
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::string MissingKeyText(std::string_view key) {
    return fmt::format("Missing key '{}' in provided json", key);
}

void PlacementConfig::Read(const nlohmann::json& block) {
    if (auto value = ReadWhole(block, ENABLED_KEY)) enabled = *value > 0;
    if (auto value = ReadWhole(block, PLACES_KEY)) places = *value;
}

std::string PlacementConfig::ToString() const {
    return fmt::format("\n\tenabled:{0},\n\tplaces:{1},", BoolText(enabled), places);
}

bool RewardedPlacementConfig::Enabled() const {
    return enabled && AdsManager::Prepared() && AdsManager::PlayerRewardedAdsEnabled();
}

bool BannerPlacementConfig::Enabled() const {
    return enabled && AdsManager::Prepared();
}

InterstitialPlacementConfig::InterstitialPlacementConfig(const nlohmann::json& block) {
    Read(block);
    if (auto value = ReadWhole(block, STEPS_KEY)) steps = *value;
    // Read without truncation, so a cooldown of 12.5 seconds keeps its half second.
    if (auto value = ReadNumber(block, COOLDOWN_KEY)) cooldown = static_cast<float>(*value);
}

bool InterstitialPlacementConfig::Enabled() const {
    return enabled && AdsManager::Prepared() && AdsManager::PlayerInterstitialAdsEnabled();
}

std::string InterstitialPlacementConfig::ToString() const {
    return fmt::format("{0}\n\tsteps:{1}\n\tcooldown:{2}", PlacementConfig::ToString(), steps,
                       cooldown);
}

void AdsConfig::UpdateConfigs(std::string_view response) {
    const bool blank = response.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
    if (blank || response == currentAdsConfigJson) return;
    const nlohmann::json doc = engine::json::ParseOrDiscard(response);
    if (doc.is_discarded() || !doc.is_object()) {
        ReportBadConfig("Provided ads config is not a JSON object");
        return;
    }
    // Stored before the blocks are read, so a text with faulty blocks is reported once and skipped
    // when it comes again. A text rejected above is not stored and is reported each time.
    currentAdsConfigJson = std::string(response);
    // Returns a pointer into doc, valid only while doc lives. An absent block gives null silently;
    // one of the wrong type is reported first.
    auto block = [&](std::string_view key) -> const nlohmann::json* {
        auto it = doc.find(key);
        if (it == doc.end()) return nullptr;
        if (!it->is_object()) {
            ReportBadConfig(fmt::format("Key '{}' in provided json is not an object", key));
            return nullptr;
        }
        return &*it;
    };
    // Assigns a freshly built object, so values from an earlier text do not carry over.
    if (const nlohmann::json* b = block(REWARDED_KEY)) rewardedConfig = RewardedPlacementConfig(*b);
    if (const nlohmann::json* b = block(INTERSTITIALS_KEY))
        interstitialConfig = InterstitialPlacementConfig(*b);
    if (const nlohmann::json* b = block(BANNER_KEY)) bannerConfig = BannerPlacementConfig(*b);
    AdsManager::LogToConsole("Config updated \n" + ToString());
}

std::string AdsConfig::ToString() const {
    return "Rewarded:" + rewardedConfig.ToString() +
           "\nInterstitial:" + interstitialConfig.ToString() +
           "\nBanner:" + bannerConfig.ToString();
}

}  // namespace ZUM::Services::Ads
