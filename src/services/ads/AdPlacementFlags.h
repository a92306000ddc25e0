// Where an advert is asked for, as bit masks, and how hard a caller pushes for
// an interstitial. A configuration's `places` mask allows a placement when it
// holds every bit of it; `all` is every bit, `none` no bit. The names
// ("youLose", "other", ...) are what analytics receives as "placementAd".
#pragma once

#include <cstdint>
#include <string>

namespace ZUM::Services::Ads {

enum class RewardedPlacementFlags : std::int32_t {
    all = -1,
    none = 0,
    other = 1,
    revive = 2,
    doubleCoins = 4,
    customise = 8,
};

enum class InterstitialPlacementFlags : std::int32_t {
    all = -1,
    none = 0,
    other = 1,
    youLose = 2,
};

enum class BannerPlacementFlags : std::int32_t {
    all = -1,
    none = 0,
    other = 1,
    mainmenu = 2,
};

/// How hard a caller pushes for an interstitial.
enum class ForceType : std::int32_t {
    none = 0,        // the normal policy
    forceFull = 1,   // ignore the cooldown and the steps
    forceSteps = 2,  // ignore the steps, keep the cooldown
};

/// The member's name; a mask that is no single member is written as its decimal value.
std::string PlacementName(RewardedPlacementFlags placement);
std::string PlacementName(InterstitialPlacementFlags placement);
std::string PlacementName(BannerPlacementFlags placement);

}  // namespace ZUM::Services::Ads
