// L10n: the game's front to the localisation lookup (engine::Localization).
//
// Texts in the scenes are translation keys in braces ("{Ok}", "{HighScore{0}}").
// A packed key carries a key and its arguments in one string:
//   "${" + key + "}" then, per argument, ";{" + argument + "}"
// so Pack("{Price{0}}", 5) is "${{Price{0}}};{5}", and __ of it formats 5 into
// the text of "{Price{0}}".
//
// One per engine (Instance()). On first use it gives the lookup the declared
// locales' tables, read from "Localization/<locale>" (a JSON object key -> text)
// through ContentResources; a missing or broken table logs an error and every
// key then reads as itself.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class Localization;
}  // namespace engine

namespace Language {

class L10n {
  public:
    /// The locales the game declares; the first is the one used.
    static inline const std::vector<std::string> DECLARED_LOCALES{"en-US"};

    /// The current engine's instance (made and loaded on first use). An engine must exist.
    static L10n& Instance();
    static L10n& Of(engine::Engine& engine);

    /// A key: its text; a packed key: the text of its key with its arguments formatted in.
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the name every text lookup of the game uses
    std::string __(std::string_view key);
    /// The text of `key` with `args` in its slots (what __ does with a packed key).
    std::string Format(std::string_view key, const std::vector<std::string>& args);
    const std::string& CurrentLocale() const;
    /// Reads the tables again (after the asset folder changed).
    void Reload();

    static std::string Pack(std::string_view key, const std::vector<std::string>& args);
    template <class... Args>
    static std::string Pack(std::string_view key, const Args&... args) {
        return Pack(key, std::vector<std::string>{ToText(args)...});
    }
    /// Splits a packed key into the key and its arguments (see the header comment).
    static std::vector<std::string> Unpack(std::string_view key);
    static bool LocaleValid(std::string_view locale);
    /// Not empty, and begins with "{" or "${".
    static bool IsTranslationText(std::string_view text);
    /// Contains "{0}".
    static bool HasInnerValue(std::string_view text);

    explicit L10n(engine::Engine& engine);

  private:
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(std::string_view(value));
        else
            return fmt::to_string(value);
    }
    void EnsureLoaded();

    engine::Engine* engine_;
    bool loaded_ = false;
};

}  // namespace Language
