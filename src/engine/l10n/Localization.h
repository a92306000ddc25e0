// The localisation lookup: key -> text for the current locale, with "{0}"-style
// positional arguments.
//
// A table is one JSON object per locale ({"{Ok}": "OK", "{Price{0}}": "{0} coins"}),
// loaded by the caller and handed over with SetTable. A key the current table
// lacks is looked up in the fallback locale's table (the game's own language),
// with one warning per locale and key, so a translation that is behind shows the
// fallback's text rather than a raw key. A key neither table has gives the key
// itself (warned once), so it shows on screen and in the log without flooding it.
// Arguments are formatted with fmt's positional rules ("{0}", "{1:>3}"); a text
// whose slots do not fit the arguments is returned unformatted with a warning.
// Texts asked for without arguments are returned as stored, slots and all.
//
// One per engine (engine.Service<engine::Localization>()); main thread only.
#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Localization {
  public:
    /// Replaces the table of `locale` with the string members of `table`. Members that
    /// are not strings are skipped with a warning naming the key. False when `table`
    /// is not an object.
    bool SetTable(std::string_view locale, const nlohmann::json& table, std::string_view source);
    bool HasTable(std::string_view locale) const;

    const std::string& CurrentLocale() const { return current_; }
    void SetCurrentLocale(std::string locale) { current_ = std::move(locale); }
    /// The locale whose table answers for keys the current one lacks ("" for none).
    const std::string& FallbackLocale() const { return fallback_; }
    void SetFallbackLocale(std::string locale) { fallback_ = std::move(locale); }

    bool HasKey(std::string_view key) const;
    /// The current locale's text for `key`, else the fallback locale's, else `key` itself
    /// (each miss warned once).
    std::string Get(std::string_view key);
    /// The same with `args` formatted into the text's positional slots.
    std::string Get(std::string_view key, std::span<const std::string> args);

  private:
    const std::string* Find(std::string_view locale, std::string_view key) const;
    void WarnOnce(std::string_view locale, std::string_view key, bool fellBack);

    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables_;
    std::string current_ = "en-US";
    std::string fallback_ = "en-US";
    std::set<std::string, std::less<>> warned_;  // locale + '\n' + key
};

}  // namespace engine
