#include "services/analytics/SocialSdkWrapper.h"

#include "engine/core/Engine.h"

namespace ZUM::Services::Analytics {

SocialSdkWrapper::SocialSdkWrapper()
    : SocialSdkWrapper(std::make_unique<engine::sdk::LocalSocialSdk>()) {}

SocialSdkWrapper::SocialSdkWrapper(std::unique_ptr<engine::sdk::SocialSdk> sdk)
    : sdk_(std::move(sdk)) {
    SocialSdkWrapper::InitSDK();
}

void SocialSdkWrapper::InitSDK() {
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
        return;
    }
    // The SDK owns these callbacks and this wrapper owns the SDK, so the pointer
    // cannot outlive what it points at.
    engine::sdk::SocialSdk* sdk = sdk_.get();
    sdk_->Init(
        [sdk] {
            if (sdk->IsInitialized()) {
                sdk->ActivateApp();
            } else {
                engine::log::Error("Failed to initialize the social SDK");
            }
        },
        [](bool gameShown) {
            if (engine::Engine* engine = engine::Engine::Current()) {
                engine->Settings().timeScale = gameShown ? 1.0f : 0.0f;
            }
        });
}

}  // namespace ZUM::Services::Analytics
