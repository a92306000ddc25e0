/*
 * Starts one configuration fetch when the component is created and keeps only the origin of the
 * answer. OnCreated sends two attribute records with a callback, which passes the response to
 * ApplyRemoteSettings; that stores the origin and logs the matching sentence from OriginMessage.
 */
#include "services/remote/RemoteSettingsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ZUM::Services {

std::string_view RemoteSettingsManager::OriginMessage(engine::sdk::ConfigOrigin origin) {
    switch (origin) {
        case engine::sdk::ConfigOrigin::Default:
            return "No settings loaded this session; using default values.";
        case engine::sdk::ConfigOrigin::Cached:
            return "No settings loaded this session; using cached values from a previous session.";
        case engine::sdk::ConfigOrigin::Remote:
            return "New settings loaded this session; update values accordingly.";
    }
    return "";
}

void RemoteSettingsManager::OnCreated() {
    const userAttributes user;
    const appAttributes app;
    const nlohmann::json userJson = {{"expansionFlag", user.expansionFlag}};
    const nlohmann::json appJson = {
        {"level", app.level}, {"score", app.score}, {"appVersion", app.appVersion}};
    // The callback captures a Ref instead of a raw pointer and asks it for the component on
    // completion, because the fetch can outlast the component.
    engine::Ref<RemoteSettingsManager> self(this);
    GetEngine().Service<engine::sdk::RemoteConfig>().Service().FetchConfigs(
        userJson, appJson, [self](const engine::sdk::ConfigResponse& response) {
            if (RemoteSettingsManager* manager = self.Get()) manager->ApplyRemoteSettings(response);
        });
}

void RemoteSettingsManager::ApplyRemoteSettings(const engine::sdk::ConfigResponse& response) {
    lastOrigin_ = response.origin;
    engine::log::Debug(OriginMessage(response.origin));
}

}  // namespace ZUM::Services
