// RemoteSettingsManager: asks the remote-configuration service for settings
// when it is created, and logs where the settings came from:
//   defaults  "No settings loaded this session; using default values."
//   cached    "No settings loaded this session; using cached values from a previous session."
//   remote    "New settings loaded this session; update values accordingly."
// The game reads no setting from the fetched configuration. The fetch passes
// two attribute records, both with their default values. With no network
// (this build's service) the fetch completes at once with the defaults.
// A fetch that completes after the component is gone is ignored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/sdk/RemoteConfig.h"

namespace ZUM::Services {

class RemoteSettingsManager : public engine::Component {
    VANTLE_COMPONENT(RemoteSettingsManager)
  public:
    struct userAttributes {
        bool expansionFlag = false;
    };
    struct appAttributes {
        std::int32_t level = 0;
        std::int32_t score = 0;
        std::string appVersion;
    };

    static std::string_view OriginMessage(engine::sdk::ConfigOrigin origin);

    void OnCreated() override;

    /// Where the settings of the last completed fetch came from; none before.
    std::optional<engine::sdk::ConfigOrigin> LastOrigin() const { return lastOrigin_; }

  private:
    void ApplyRemoteSettings(const engine::sdk::ConfigResponse& response);

    std::optional<engine::sdk::ConfigOrigin> lastOrigin_;
};

}  // namespace ZUM::Services
