/*
 * Turns a placement mask into text, with one overload per advert kind because the same bit has a
 * different name in each: 2 is revive, youLose or mainmenu. The switches compare whole values, not
 * single bits.
 */
#include "services/ads/AdPlacementFlags.h"

namespace ZUM::Services::Ads {

std::string PlacementName(RewardedPlacementFlags placement) {
    // There is no default label, so compiler switch warnings can point out an enumerator that was
    // added without a name.
    switch (placement) {
        case RewardedPlacementFlags::all:
            return "all";
        case RewardedPlacementFlags::none:
            return "none";
        case RewardedPlacementFlags::other:
            return "other";
        case RewardedPlacementFlags::revive:
            return "revive";
        case RewardedPlacementFlags::doubleCoins:
            return "doubleCoins";
        case RewardedPlacementFlags::customise:
            return "customise";
    }
    // Reached by combined bits: revive with doubleCoins is 2 + 4, which matches no case and gives
    // "6".
    return std::to_string(static_cast<std::int32_t>(placement));
}

std::string PlacementName(InterstitialPlacementFlags placement) {
    switch (placement) {
        case InterstitialPlacementFlags::all:
            return "all";
        case InterstitialPlacementFlags::none:
            return "none";
        case InterstitialPlacementFlags::other:
            return "other";
        case InterstitialPlacementFlags::youLose:
            return "youLose";
    }
    // A bit without a name ends here too, so 4 gives "4".
    return std::to_string(static_cast<std::int32_t>(placement));
}

std::string PlacementName(BannerPlacementFlags placement) {
    switch (placement) {
        case BannerPlacementFlags::all:
            return "all";
        case BannerPlacementFlags::none:
            return "none";
        case BannerPlacementFlags::other:
            return "other";
        case BannerPlacementFlags::mainmenu:
            return "mainmenu";
    }
    return std::to_string(static_cast<std::int32_t>(placement));
}

}  // namespace ZUM::Services::Ads
