/*
 * Forwards calls from the ad-network wrappers to the current ads manager and the event bus, so
 * that a wrapper holds no pointer to either.
 */
#include "services/ads/AdNetworkWrapperBase.h"

#include "services/EventManager.h"
#include "services/ads/AdsManager.h"

namespace ZUM::Services::Ads {

void AdNetworkWrapperBase::LogToConsole(std::string_view message) {
    Managers::AdsManager::LogToConsole(message);
}

void AdNetworkWrapperBase::RewardedAdCallback(RewardedAdResult result) {
    // With no manager instance the result is dropped.
    if (Managers::AdsManager* manager = Managers::AdsManager::Instance())
        manager->RewardedAdCallback(result);
}

void AdNetworkWrapperBase::UpdateButtonStateRewarded() {
    Managers::EventManager::TriggerGuiEvent(Managers::AdsManager::REWARDED_BUTTON_UPDATE);
}

}  // namespace ZUM::Services::Ads
