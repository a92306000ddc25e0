// The install-attribution SDK as the game's wrapper talks to it. The SDK
// sends its results to a scene object with a name it chooses, carrying its
// callback component; the wrapper creates that object. The local stand-in
// records calls in the SDK call log and never calls back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine::sdk {

/// The component the attribution SDK delivers its callbacks to. The local SDK
/// sends none, so it only marks the object.
class AttributionCallbackReceiver : public Component {
    VANTLE_COMPONENT(AttributionCallbackReceiver)
};

class AttributionSdk {
  public:
    virtual ~AttributionSdk() = default;
    /// The name the SDK requires for its callback object.
    virtual std::string CallbackObjectName() const = 0;
    /// `key` is absent when the build has none configured.
    virtual void SetDeveloperKey(const std::optional<std::string>& key) = 0;
    virtual void Init(const std::optional<std::string>& key,
                      const std::string& callbackObjectName) = 0;
};

/// Records calls under the SDK name "attribution"; writes whether a key was given.
class LocalAttributionSdk : public AttributionSdk {
  public:
    static constexpr std::string_view SDK_NAME = "attribution";
    static constexpr std::string_view CALLBACK_OBJECT_NAME = "AttributionCallbacks";

    std::string CallbackObjectName() const override { return std::string(CALLBACK_OBJECT_NAME); }
    void SetDeveloperKey(const std::optional<std::string>& key) override;
    void Init(const std::optional<std::string>& key,
              const std::string& callbackObjectName) override;
};

}  // namespace engine::sdk
