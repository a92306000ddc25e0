// AttributionSdkWrapper: starts the install-attribution SDK.
//
// On construction it creates the scene object that receives the SDK's
// callbacks (named as the SDK requires, with the SDK's callback component) under
// `callbackParent` (the ads manager's object; the scene root when none is
// given), then sets the SDK's developer key to the "attribution" entry of
// ApiKeyManager and initialises the SDK with that key and the object's name.
// Events, breadcrumbs and exceptions are not passed on.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/sdk/AttributionSdk.h"
#include "services/analytics/AnalyticsSdkWrapperBase.h"

namespace ZUM::Services::Analytics {

class AttributionSdkWrapper : public AnalyticsSdkWrapperBase {
  public:
    static constexpr std::string_view ATTRIBUTION_APIKEY_NAME = "attribution";

    /// With the local SDK.
    explicit AttributionSdkWrapper(engine::GameObject* callbackParent);
    AttributionSdkWrapper(engine::GameObject* callbackParent,
                          std::unique_ptr<engine::sdk::AttributionSdk> sdk);

    void InitSDK() override;

    /// The callback object made by InitSDK (empty once it is destroyed).
    engine::Ref<engine::GameObject> CallbackObject() const { return callbackObject_; }

  private:
    engine::Ref<engine::GameObject> callbackParent_;
    engine::Ref<engine::GameObject> callbackObject_;
    std::unique_ptr<engine::sdk::AttributionSdk> sdk_;
};

}  // namespace ZUM::Services::Analytics
