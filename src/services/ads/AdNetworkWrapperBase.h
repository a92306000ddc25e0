// AdNetworkWrapperBase: the services every ad-network wrapper shares: console
// lines with the ads prefix, the rewarded result handed to the ads manager,
// and the rewarded buttons asked to refresh.
#pragma once

#include <string_view>

#include "services/ads/IAdNetworkWrapper.h"
#include "services/ads/RewardedAdResult.h"

namespace ZUM::Services::Ads {

class AdNetworkWrapperBase : public IAdNetworkWrapper {
  protected:
    /// "ZUM.Ads " + message on the developer console.
    static void LogToConsole(std::string_view message);
    /// Writes `result` into the ads manager's result slot.
    static void RewardedAdCallback(RewardedAdResult result);
    /// Raises the GUI event "RewardedButtonUpdate".
    static void UpdateButtonStateRewarded();
};

}  // namespace ZUM::Services::Ads
