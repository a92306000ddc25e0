// The remote-configuration service: fetches settings for this user and
// application, described by two attribute records, and reports where the
// settings it now holds came from. The service is a platform component; the
// stand-in of this build has no network and no cache, so every fetch completes
// at once with the defaults.
//
// Reach it through engine.Service<engine::sdk::RemoteConfig>(); a platform
// backend (or a test) installs its own service with SetService.
// The completion callback runs on the main thread, at once or later; callers
// that may be gone by then capture a Ref, not a pointer.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine::sdk {

enum class ConfigOrigin { Default, Cached, Remote };
std::string_view ConfigOriginName(ConfigOrigin origin);

struct ConfigResponse {
    ConfigOrigin origin = ConfigOrigin::Default;
    /// The fetched settings (an empty object for the defaults).
    nlohmann::json settings = nlohmann::json::object();
};

class RemoteConfigService {
  public:
    using FetchCompleted = std::function<void(const ConfigResponse&)>;
    virtual ~RemoteConfigService() = default;
    virtual void FetchConfigs(const nlohmann::json& userAttributes,
                              const nlohmann::json& appAttributes, FetchCompleted onCompleted) = 0;
};

/// No network: completes every fetch at once with the defaults.
class OfflineRemoteConfigService : public RemoteConfigService {
  public:
    void FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes,
                      FetchCompleted onCompleted) override;
};

class RemoteConfig {
  public:
    RemoteConfig() : service_(std::make_unique<OfflineRemoteConfigService>()) {}
    void SetService(std::unique_ptr<RemoteConfigService> service);
    RemoteConfigService& Service() { return *service_; }

  private:
    std::unique_ptr<RemoteConfigService> service_;
};

}  // namespace engine::sdk
