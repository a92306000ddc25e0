/*
 * Ties the SDK to a scene object: InitSDK takes the object name from the SDK, creates the receiver
 * under that name, then hands over the key and starts the SDK.
 */
#include "services/analytics/AttributionSdkWrapper.h"

#include "engine/core/Engine.h"
#include "services/keys/ApiKeyManager.h"

namespace ZUM::Services::Analytics {

AttributionSdkWrapper::AttributionSdkWrapper(engine::GameObject* callbackParent)
    : AttributionSdkWrapper(callbackParent, std::make_unique<engine::sdk::LocalAttributionSdk>()) {}

AttributionSdkWrapper::AttributionSdkWrapper(engine::GameObject* callbackParent,
                                             std::unique_ptr<engine::sdk::AttributionSdk> sdk)
    : callbackParent_(callbackParent), sdk_(std::move(sdk)) {
    // Qualified because this runs in the constructor: an override in a further derived class would
    // not be reached.
    AttributionSdkWrapper::InitSDK();
}

void AttributionSdkWrapper::InitSDK() {
    const std::string objectName = sdk_->CallbackObjectName();
    // The receiver exists before Init, ready for its callbacks. Without a current engine it is
    // skipped, yet the SDK still starts.
    if (engine::Engine* engine = engine::Engine::Current()) {
        engine::GameObject& receiver =
            engine->GetScene().CreateObject(objectName, callbackParent_.Get());
        receiver.AddComponent<engine::sdk::AttributionCallbackReceiver>();
        callbackObject_ = receiver;
    }
    const std::optional<std::string> key = Managers::ApiKeyManager::GetKey(ATTRIBUTION_APIKEY_NAME);
    sdk_->SetDeveloperKey(key);
    sdk_->Init(key, objectName);
}

}  // namespace ZUM::Services::Analytics
