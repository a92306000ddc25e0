// SocialSdkWrapper: starts the social-network SDK and reports application
// activations to it.
//
// On construction: when the SDK is already initialised, it reports an
// activation; otherwise it initialises the SDK, which calls back when done
// (an activation is reported when the SDK is now initialised, else the error
// "Failed to initialize the social SDK" is logged) and whenever it hides or
// shows the game, which stops game time while hidden (time scale 0) and runs
// it again when shown (time scale 1). Nothing else is passed on.
#pragma once

#include <memory>

#include "engine/sdk/SocialSdk.h"
#include "services/analytics/AnalyticsSdkWrapperBase.h"

namespace ZUM::Services::Analytics {

class SocialSdkWrapper : public AnalyticsSdkWrapperBase {
  public:
    /// With the local SDK.
    SocialSdkWrapper();
    explicit SocialSdkWrapper(std::unique_ptr<engine::sdk::SocialSdk> sdk);

    void InitSDK() override;

    engine::sdk::SocialSdk& Sdk() { return *sdk_; }

  private:
    std::unique_ptr<engine::sdk::SocialSdk> sdk_;
};

}  // namespace ZUM::Services::Analytics
