#include "services/keys/ApiKeyManager.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/json/JsonDepth.h"
#include "engine/resources/Resources.h"

namespace ZUM::Managers {

namespace {

// The class-level map, one per engine run.
struct ApiKeys {
    // The transparent comparator lets GetKey search with a string_view without building a
    // std::string.
    std::map<std::string, std::string, std::less<>> apiKeys;
};

// Null when no engine is current, so a caller has to test the pointer before using the map.
ApiKeys* Registry() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? &engine->Service<ApiKeys>() : nullptr;
}

std::optional<std::string> FromEnvironment(std::string_view entry) {
    const char* value = std::getenv(ApiKeyManager::EnvironmentVariable(entry).c_str());
    // A variable that is set but empty counts as unset, so the settings resource still gets its
    // turn.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

/// The settings resource as an object, or an empty object (with the error logged).
nlohmann::json ReadKeySettings() {
    engine::Engine* engine = engine::Engine::Current();
    auto text = engine ? engine->Service<engine::Resources>().LoadText(ApiKeyManager::KEYS_RESOURCE)
                       : nullptr;
    if (!text) return nlohmann::json::object();
    nlohmann::json parsed = engine::json::ParseOrDiscard(text->text);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::log::Error(
            "API key settings {} are damaged (not a JSON object); no key is taken "
            "from them",
            ApiKeyManager::KEYS_RESOURCE);
        return nlohmann::json::object();
    }
    return parsed;
}

}  // namespace

std::string ApiKeyManager::EnvironmentVariable(std::string_view entryName) {
    std::string name(ENVIRONMENT_PREFIX);
    for (char c : entryName) {
        const auto u = static_cast<unsigned char>(c);
        // Letters and digits are upper-cased and any other character becomes an underscore:
        // "appid" gives VANTLE_APIKEY_APPID, and "my-key" would end in MY_KEY.
        name += std::isalnum(u) ? static_cast<char>(std::toupper(u)) : '_';
    }
    return name;
}

void ApiKeyManager::Add(std::string name, std::string key) {
    ApiKeys* keys = Registry();
    if (!keys) return;
    auto it = keys->apiKeys.find(name);
    if (it != keys->apiKeys.end()) {
        engine::log::Warning("Key " + name + " override");
        it->second = std::move(key);
        return;
    }
    keys->apiKeys.emplace(std::move(name), std::move(key));
}

std::optional<std::string> ApiKeyManager::GetKey(std::string_view keyname) {
    ApiKeys* keys = Registry();
    if (keys) {
        auto it = keys->apiKeys.find(keyname);
        if (it != keys->apiKeys.end()) return it->second;
    }
    engine::log::Error("Missing apikey " + std::string(keyname));
    return std::nullopt;
}

void ApiKeyManager::PrepareKeys() {
    std::optional<nlohmann::json> settings;  // read only when the environment leaves an entry open
    for (std::string_view entry : ENTRY_NAMES) {
        std::optional<std::string> value = FromEnvironment(entry);
        if (!value) {
            if (!settings) settings = ReadKeySettings();
            auto it = settings->find(entry);
            if (it != settings->end()) {
                if (it->is_string() && !it->get_ref<const std::string&>().empty()) {
                    value = it->get<std::string>();
                } else {
                    // The value stays unset here, so the "not configured" warning below follows
                    // this one.
                    engine::log::Warning(
                        "API key setting '{}' in {} must be a non-empty text; "
                        "ignored",
                        entry, KEYS_RESOURCE);
                }
            }
        }
        if (!value) {
            engine::log::Warning(
                "API key entry '{}' is not configured: set it in {} or in the "
                "environment variable {}",
                entry, KEYS_RESOURCE, EnvironmentVariable(entry));
            continue;
        }
        Add(std::string(entry), std::move(*value));
    }
}

}  // namespace ZUM::Managers
