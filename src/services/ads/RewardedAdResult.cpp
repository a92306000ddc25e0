/*
 * Maps each outcome to a string literal, so the returned view stays valid for the whole run.
 */
#include "services/ads/RewardedAdResult.h"

namespace ZUM::Services::Ads {

std::string_view RewardedAdResultName(RewardedAdResult result) {
    switch (result) {
        case RewardedAdResult::Invalid:
            return "Invalid";
        case RewardedAdResult::Completed:
            return "Completed";
        case RewardedAdResult::Failed:
            return "Failed";
        case RewardedAdResult::Skipped:
            return "Skipped";
        case RewardedAdResult::NotReady:
            return "NotReady";
    }
    // Reached only by a value outside the enumerators, such as 7 from a cast.
    return "Invalid";
}

}  // namespace ZUM::Services::Ads
