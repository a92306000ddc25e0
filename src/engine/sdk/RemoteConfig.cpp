/*
 * Turns origins into text, and guarantees that a RemoteConfig holds a usable service, falling back
 * to the offline one.
 */
#include "engine/sdk/RemoteConfig.h"

namespace engine::sdk {

std::string_view ConfigOriginName(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Default:
            return "Default";
        case ConfigOrigin::Cached:
            return "Cached";
        case ConfigOrigin::Remote:
            return "Remote";
    }
    return "?";
}

void OfflineRemoteConfigService::FetchConfigs(const nlohmann::json&, const nlohmann::json&,
                                              FetchCompleted onCompleted) {
    // Calling an empty std::function would throw, so a missing callback is skipped.
    if (onCompleted) onCompleted(ConfigResponse{});
}

void RemoteConfig::SetService(std::unique_ptr<RemoteConfigService> service) {
    // Null restores the offline service, which keeps Service() free to dereference.
    service_ = service ? std::move(service) : std::make_unique<OfflineRemoteConfigService>();
}

}  // namespace engine::sdk
