#include "content/L10n.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/ContentResources.h"
#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/json/JsonDepth.h"
#include "engine/l10n/Localization.h"

namespace Language {

namespace {
struct L10nSlot {
    std::unique_ptr<L10n> instance;
};
}  // namespace

L10n::L10n(engine::Engine& engine) : engine_(&engine) {}

L10n& L10n::Of(engine::Engine& engine) {
    auto& slot = engine.Service<L10nSlot>();
    if (!slot.instance) slot.instance = std::make_unique<L10n>(engine);
    return *slot.instance;
}

L10n& L10n::Instance() {
    engine::Engine* e = engine::Engine::Current();
    VANTLE_CHECK(e != nullptr, "L10n::Instance needs a running engine::Engine");
    return Of(*e);
}

void L10n::Reload() {
    loaded_ = false;
    EnsureLoaded();
}

void L10n::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    auto& lookup = engine_->Service<engine::Localization>();
    lookup.SetCurrentLocale(DECLARED_LOCALES.front());
    auto& resources = ZUM::Content::ContentResources::Of(*engine_);
    for (const std::string& locale : DECLARED_LOCALES) {
        const std::string path = "Localization/" + locale;
        std::optional<std::string> text = resources.ReadText(path);
        if (!text) {
            engine::log::Error(path + " - not found in Resources");
            continue;
        }
        nlohmann::json table = engine::json::ParseOrDiscard(*text);
        if (table.is_discarded()) {
            engine::log::Error(path + " - is empty or invalid");
            continue;
        }
        lookup.SetTable(locale, table, path);
    }
}

const std::string& L10n::CurrentLocale() const {
    return engine_->Service<engine::Localization>().CurrentLocale();
}

std::string L10n::Format(std::string_view key, const std::vector<std::string>& args) {
    EnsureLoaded();
    return engine_->Service<engine::Localization>().Get(key, args);
}

std::string L10n::__(std::string_view key) {
    EnsureLoaded();
    auto& lookup = engine_->Service<engine::Localization>();
    if (!key.starts_with("${")) return lookup.Get(key);
    std::vector<std::string> parts = Unpack(key);
    if (parts.empty()) return lookup.Get(key);
    std::vector<std::string> args(parts.begin() + 1, parts.end());
    return lookup.Get(parts.front(), args);
}

std::string L10n::Pack(std::string_view key, const std::vector<std::string>& args) {
    std::string packed = "${";
    packed += key;
    packed += "}";
    for (const auto& a : args) {
        packed += ";{";
        packed += a;
        packed += "}";
    }
    return packed;
}

std::vector<std::string> L10n::Unpack(std::string_view key) {
    static constexpr std::string_view SEPARATOR = "};{";
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = key.find(SEPARATOR, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(key.substr(start));
            break;
        }
        parts.emplace_back(key.substr(start, at - start));
        start = at + SEPARATOR.size();
    }
    std::string& first = parts.front();
    for (std::size_t at; (at = first.find("${")) != std::string::npos;) first.erase(at, 2);
    if (!parts.back().empty()) parts.back().pop_back();
    return parts;
}

bool L10n::LocaleValid(std::string_view locale) {
    return std::find(DECLARED_LOCALES.begin(), DECLARED_LOCALES.end(), locale) !=
           DECLARED_LOCALES.end();
}

bool L10n::IsTranslationText(std::string_view text) {
    return !text.empty() && (text.starts_with("{") || text.starts_with("${"));
}

bool L10n::HasInnerValue(std::string_view text) {
    return text.find("{0}") != std::string_view::npos;
}

}  // namespace Language
