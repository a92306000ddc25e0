// AdsConfig: the limits the ads manager works within, one placement
// configuration per advert kind, with built-in defaults that a JSON document
// can replace (UpdateConfigs):
//
//   {"rewarded":      {"enabled": 1, "places": -1},
//    "interstitials": {"enabled": 1, "places": -1, "steps": 2, "cooldown": 30},
//    "banner":        {"enabled": 1, "places": -1}}
//
// A block that is present replaces its kind's whole configuration (keys left
// out of it take the defaults again, and each is reported to analytics as an
// exception "Missing key '<key>' in provided json"); a block that is absent
// leaves its kind alone. "enabled" switches the kind on when its whole value
// is above 0; numbers are read as whole numbers except "cooldown" (seconds).
// The same text twice, or a blank text, changes nothing. A text that is not a
// JSON object is reported and changes nothing.
//
// A component that the ads manager adds to its own object when it prepares.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "services/ads/AdPlacementFlags.h"

namespace ZUM::Services::Ads {

/// What every advert kind's configuration has.
class PlacementConfig {
  public:
    static constexpr std::string_view ENABLED_KEY = "enabled";
    static constexpr std::string_view PLACES_KEY = "places";

    virtual ~PlacementConfig() = default;

    bool enabled = true;
    /// The placements allowed: bits of the kind's flag enumeration; -1 allows all.
    std::int32_t places = -1;

    /// The flag, and what the ads manager adds to it (prepared, the player's consent to the kind).
    virtual bool Enabled() const = 0;
    /// Every bit of `place` is allowed.
    bool PlacementAllowed(std::int32_t place) const { return (places & place) == place; }
    /// "\n\tenabled:True,\n\tplaces:-1,"
    virtual std::string ToString() const;

  protected:
    /// Reads "enabled" and "places" of `block`, reporting each missing key.
    void Read(const nlohmann::json& block);
};

class RewardedPlacementConfig : public PlacementConfig {
  public:
    RewardedPlacementConfig() = default;
    explicit RewardedPlacementConfig(const nlohmann::json& block) { Read(block); }
    bool Enabled() const override;
};

class BannerPlacementConfig : public PlacementConfig {
  public:
    BannerPlacementConfig() = default;
    explicit BannerPlacementConfig(const nlohmann::json& block) { Read(block); }
    bool Enabled() const override;
};

class InterstitialPlacementConfig : public PlacementConfig {
  public:
    static constexpr std::string_view STEPS_KEY = "steps";
    static constexpr std::string_view COOLDOWN_KEY = "cooldown";

    InterstitialPlacementConfig() = default;
    explicit InterstitialPlacementConfig(const nlohmann::json& block);

    /// Steps counted before an interstitial, as configured (see Steps()).
    std::int32_t steps = 2;
    /// Seconds that must pass after the last advert.
    float cooldown = 30;

    /// The steps needed: at least 1.
    std::int32_t Steps() const { return steps < 1 ? 1 : steps; }
    bool Enabled() const override;
    std::string ToString() const override;
};

class AdsConfig : public engine::Component {
    VANTLE_COMPONENT(AdsConfig)
  public:
    static constexpr std::string_view REWARDED_KEY = "rewarded";
    static constexpr std::string_view INTERSTITIALS_KEY = "interstitials";
    static constexpr std::string_view BANNER_KEY = "banner";

    /// The last configuration text applied.
    std::string currentAdsConfigJson;
    InterstitialPlacementConfig interstitialConfig;
    RewardedPlacementConfig rewardedConfig;
    BannerPlacementConfig bannerConfig;

    void UpdateConfigs(std::string_view response);
    /// "Rewarded:<text>\nInterstitial:<text>\nBanner:<text>".
    std::string ToString() const;
};

/// The text an exception report about a missing configuration key carries.
std::string MissingKeyText(std::string_view key);

}  // namespace ZUM::Services::Ads
