/*
 * Answers key lookups from per-locale tables in memory. SetTable fills them, and both forms of Get
 * search through Find, trying the current locale before the fallback. Misses go through WarnOnce,
 * whose record in warned_ outlives table and locale changes.
 */
#include "engine/l10n/Localization.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

bool Localization::SetTable(std::string_view locale, const nlohmann::json& table,
                            std::string_view source) {
    // Checked before the table is touched, so a refused document leaves the locale's earlier texts
    // in place.
    if (!table.is_object()) {
        log::Error("{0} - localisation table must be a JSON object of key: text", source);
        return false;
    }
    auto& target = tables_[std::string(locale)];
    target.clear();
    for (const auto& [key, value] : table.items()) {
        if (!value.is_string()) {
            log::Warning("{0} - key \"{1}\" skipped: its text must be a string", source, key);
            continue;
        }
        target[key] = value.get<std::string>();
    }
    return true;
}

bool Localization::HasTable(std::string_view locale) const {
    return tables_.contains(locale);
}

// The result points into tables_, and replacing that locale's table invalidates it, so Get copies
// the text at once.
const std::string* Localization::Find(std::string_view locale, std::string_view key) const {
    auto table = tables_.find(locale);
    if (table == tables_.end()) return nullptr;
    auto it = table->second.find(key);
    return it == table->second.end() ? nullptr : &it->second;
}

// Ignores the fallback, so this can be false for a key that Get still finds a text for.
bool Localization::HasKey(std::string_view key) const {
    return Find(current_, key) != nullptr;
}

void Localization::WarnOnce(std::string_view locale, std::string_view key, bool fellBack) {
    // The separator keeps pairs distinct: "a" with "bc" and "ab" with "c" would otherwise share an
    // id.
    std::string id = std::string(locale) + '\n' + std::string(key);
    if (warned_.contains(id)) return;
    warned_.insert(std::move(id));
    if (fellBack)
        log::Warning("Localization - no text for key \"{0}\" in locale {1}; the {2} text is shown",
                     key, locale, fallback_);
    else
        log::Warning("Localization - no text for key \"{0}\" in locale {1}", key, locale);
}

std::string Localization::Get(std::string_view key) {
    if (const std::string* text = Find(current_, key)) return *text;
    // When both locales are the same, a second search would only repeat the miss.
    if (!fallback_.empty() && fallback_ != current_) {
        if (const std::string* text = Find(fallback_, key)) {
            WarnOnce(current_, key, true);
            return *text;
        }
    }
    WarnOnce(current_, key, false);
    return std::string(key);
}

std::string Localization::Get(std::string_view key, std::span<const std::string> args) {
    std::string text = Get(key);
    if (args.empty()) return text;
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& a : args) store.push_back(a);
    try {
        // "{0} of {1}" with one argument throws here, while surplus arguments are ignored.
        return fmt::vformat(text, store);
    } catch (const fmt::format_error& e) {
        log::Warning("Localization - text of \"{0}\" does not fit its {1} argument(s): {2}", key,
                     args.size(), e.what());
        return text;
    }
}

}  // namespace engine
