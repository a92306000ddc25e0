// How this run's ads manager is set up, decided by the application before the
// manager prepares (engine.Service<AdsSetup>(), one per engine):
// - which wrapper it installs (none set: the mediation wrapper over the
//   engine's ad-mediation SDK; `--ads none` sets EmptyAdNetworkWrapper);
// - whether the game's save manager exists, which the interstitial and banner
//   policies ask (none set: it does not).
#pragma once

#include <functional>
#include <memory>

#include "services/ads/IAdNetworkWrapper.h"

namespace engine {
class GameObject;
}

namespace ZUM::Services::Ads {

struct AdsSetup {
    /// Makes the wrapper; `owner` is the ads manager's object.
    std::function<std::unique_ptr<IAdNetworkWrapper>(engine::GameObject& owner)> makeWrapper;
    std::function<bool()> saveManagerExists;
};

}  // namespace ZUM::Services::Ads
