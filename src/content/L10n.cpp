/*
 * Turns translation keys into text in the language in use, and switches that language. The tables
 * and the current locale live in the engine's Localization service; an L10n object keeps only
 * which locales it has tried and whether the first load has happened. Text lookups and SetLocale
 * go through EnsureLoaded, which puts the default table in place before anything else is asked
 * for. LoadTable then reads further tables on demand. Pack and Unpack are a matching pair, so a
 * change to the packed form must be made in both.
 */
#include "content/L10n.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "content/ContentResources.h"
#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"

namespace Language {

namespace {
struct L10nSlot {
    std::unique_ptr<L10n> instance;
};
}  // namespace

L10n::L10n(engine::Engine& engine) : engine_(&engine) {}

L10n& L10n::Of(engine::Engine& engine) {
    // The slot belongs to the engine, so each engine has its own tables tried and its own load
    // state.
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
    // A copy, not a reference: EnsureLoaded may change the service's current locale before it is
    // compared and restored below.
    const std::string current = CurrentLocale();
    // Without this, LoadTable would take the locales as already tried and skip reading them.
    tried_.clear();
    loaded_ = false;
    EnsureLoaded();
    if (current != DEFAULT_LOCALE) SetLocale(current);
}

void L10n::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    auto& lookup = engine_->Service<engine::Localization>();
    lookup.SetFallbackLocale(std::string(DEFAULT_LOCALE));
    // A current locale that is declared and already has a table in the service is kept; anything
    // else starts as the default.
    if (!lookup.HasTable(lookup.CurrentLocale()) || !LocaleValid(lookup.CurrentLocale()))
        lookup.SetCurrentLocale(std::string(DEFAULT_LOCALE));
    LoadTable(std::string(DEFAULT_LOCALE));
}

bool L10n::LoadTable(const std::string& locale) {
    auto& lookup = engine_->Service<engine::Localization>();
    if (std::find(tried_.begin(), tried_.end(), locale) != tried_.end())
        return lookup.HasTable(locale);
    // Recorded before reading, so a failed locale is neither read nor logged again until Reload;
    // later calls just report whether the service has a table.
    tried_.push_back(locale);
    const std::string path = "Localization/" + locale;
    std::optional<std::string> text = ZUM::Content::ContentResources::Of(*engine_).ReadText(path);
    if (!text) {
        engine::log::Error(path + " - not found in Resources");
        return false;
    }
    // With exceptions off, malformed JSON comes back as a discarded value, which the next check
    // catches together with valid JSON that is not an object, such as a list.
    nlohmann::json table = nlohmann::json::parse(*text, nullptr, false);
    if (table.is_discarded() || !table.is_object()) {
        engine::log::Error(path + " - is empty or invalid");
        return false;
    }
    return lookup.SetTable(locale, table, path);
}

bool L10n::SetLocale(std::string_view locale) {
    EnsureLoaded();
    if (!LocaleValid(locale)) {
        engine::log::Warning("L10n - locale {0} is not one of the game's", locale);
        return false;
    }
    auto& lookup = engine_->Service<engine::Localization>();
    // The table is loaded before the locale is switched, so a locale without one never becomes
    // current here.
    if (!LoadTable(std::string(locale))) {
        engine::log::Error("L10n - the texts of {0} cannot be read; {1} is used", locale,
                           DEFAULT_LOCALE);
        lookup.SetCurrentLocale(std::string(DEFAULT_LOCALE));
        return false;
    }
    lookup.SetCurrentLocale(std::string(locale));
    return true;
}

namespace {

/// "pt_BR.UTF-8" -> "pt-br"; "de@euro" -> "de".
std::string NormalisedLocale(std::string_view code) {
    // Without "." or "@" the search gives npos, and substr keeps the whole code.
    code = code.substr(0, code.find_first_of(".@"));
    std::string out;
    for (char c : code)
        out += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string LanguageOf(std::string_view normalised) {
    return std::string(normalised.substr(0, normalised.find('-')));
}

}  // namespace

// Each wish gets both passes before the next is looked at, so order outranks exactness: {"de-AT",
// "fr-FR"} gives "de-DE", because "de-at" has no exact match but shares "de".
std::string L10n::BestLocale(const std::vector<std::string>& preferred) {
    for (const std::string& wanted : preferred) {
        const std::string code = NormalisedLocale(wanted);
        if (code.empty()) continue;
        for (const std::string& declared : DECLARED_LOCALES)
            if (NormalisedLocale(declared) == code) return declared;
        for (const std::string& declared : DECLARED_LOCALES)
            if (LanguageOf(NormalisedLocale(declared)) == LanguageOf(code)) return declared;
    }
    return std::string(DEFAULT_LOCALE);
}

std::string_view L10n::LocaleName(std::string_view locale) {
    static constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
        {"en-US", "English"},  {"es-ES", "Español"}, {"pt-BR", "Português"},
        {"fr-FR", "Français"}, {"de-DE", "Deutsch"}, {"it-IT", "Italiano"},
        {"pl-PL", "Polski"},   {"tr-TR", "Türkçe"},  {"ru-RU", "Русский"}};
    for (const auto& [code, name] : NAMES)
        if (code == locale) return name;
    // This view points into the caller's string, so it is valid only as long as that string.
    return locale;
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

// For "${{Price{0}}};{5}" the split gives "${{Price{0}}" and "5}"; removing "${" and the last
// brace leaves "{Price{0}}" and "5". Without arguments the key is also the last part, so "${{Ok}}"
// becomes "{Ok}".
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

// Only the opening is tested; a closing brace is not required.
bool L10n::IsTranslationText(std::string_view text) {
    return !text.empty() && (text.starts_with("{") || text.starts_with("${"));
}

bool L10n::HasInnerValue(std::string_view text) {
    return text.find("{0}") != std::string_view::npos;
}

}  // namespace Language
