// ApiKeyManager: the registry of the keys and identifiers the platform SDKs and
// the store link need, looked up by entry name.
//
// The values are configuration of the build, never part of the source: when
// the manager prepares, each entry of ENTRY_NAMES (in that order) is taken from
// the environment variable "VANTLE_APIKEY_" + its name in upper case, or else
// from the settings resource "Services/apiKeys" (a JSON object of entry name to
// text). An entry found in neither is not registered, with a warning naming
// where to set it. No key value is ever logged.
//
// The registry is class-level (static operations) and lives for the engine's
// run. MainManager adds this manager before the ads and analytics managers, so
// every SDK wrapper finds its key when it initialises.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/Manager.h"

namespace ZUM::Managers {

class ApiKeyManager : public Manager<ApiKeyManager> {
    VANTLE_COMPONENT(ApiKeyManager)
  public:
    static constexpr std::string_view APPID_NAME = "appid";
    static constexpr std::string_view KEYS_RESOURCE = "Services/apiKeys";
    static constexpr std::string_view ENVIRONMENT_PREFIX = "VANTLE_APIKEY_";
    /// The entries registered at preparation, in registration order.
    static constexpr std::array<std::string_view, 4> ENTRY_NAMES = {"eventstats", "mediation",
                                                                    "attribution", "appid"};

    /// Registers `key` under `name`; an existing name is replaced after the warning
    /// "Key <name> override".
    static void Add(std::string name, std::string key);
    /// The value, or nothing (with the error "Missing apikey <keyname>") when the
    /// name is not registered.
    static std::optional<std::string> GetKey(std::string_view keyname);
    /// Registers the build's entries (see above).
    static void PrepareKeys();

    /// The environment variable that configures `entryName`.
    static std::string EnvironmentVariable(std::string_view entryName);

  protected:
    void Prepare() override { PrepareKeys(); }
};

}  // namespace ZUM::Managers
