// The outcome of a rewarded advert, as the wrapper hands it to the ads manager
// and the manager to whoever asked (AdsManager::RewardedAdResult). `Invalid`
// means "no result yet": the manager keeps waiting while the slot holds it.
#pragma once

#include <cstdint>
#include <string_view>

namespace ZUM::Services::Ads {

enum class RewardedAdResult : std::int32_t {
    Invalid = 0,
    Completed = 1,
    Failed = 2,
    Skipped = 3,
    NotReady = 4,
};

/// "Invalid", "Completed", "Failed", "Skipped" or "NotReady" (as in log lines).
std::string_view RewardedAdResultName(RewardedAdResult result);

}  // namespace ZUM::Services::Ads
