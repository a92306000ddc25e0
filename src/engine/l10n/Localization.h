// The localisation lookup: key -> text for the current locale, with "{0}"-style
// positional arguments.
//
// A table is one JSON object per locale ({"{Ok}": "OK", "{Price{0}}": "{0} coins"}),
// loaded by the caller and handed over with SetTable. Lookups of a key the table
// lacks give the key itself and log one warning per key (per lookup object), so
// a missing translation shows on screen and in the log without flooding it.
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

    bool HasKey(std::string_view key) const;
    /// The current locale's text for `key`, or `key` itself (warned once) when absent.
    std::string Get(std::string_view key);
    /// The same with `args` formatted into the text's positional slots.
    std::string Get(std::string_view key, std::span<const std::string> args);

  private:
    const std::string* Find(std::string_view key) const;
    void WarnMissing(std::string_view key);

    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables_;
    std::string current_ = "en-US";
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
