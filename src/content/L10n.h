// L10n: the game's front to the localisation lookup (engine::Localization).
//
// Texts in the scenes are translation keys in braces ("{Ok}", "{HighScore{0}}").
// A packed key carries a key and its arguments in one string:
//   "${" + key + "}" then, per argument, ";{" + argument + "}"
// so Pack("{Price{0}}", 5) is "${{Price{0}}};{5}", and __ of it formats 5 into
// the text of "{Price{0}}".
//
// One per engine (Instance()). The locale in use is chosen by the app
// (SetLocale, from the player's choice or the device's languages, BestLocale);
// until then it is the game's own language, DEFAULT_LOCALE. Tables are read
// from "Localization/<locale>" (a JSON object key -> text) through
// ContentResources when a locale is first used; DEFAULT_LOCALE's table is
// always read too, because it answers for keys another table lacks. A locale
// whose table is missing or broken is refused with an error in the log, and
// DEFAULT_LOCALE stays in use.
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
    /// The game's own language: its table has every key, and fills in for the others.
    static constexpr std::string_view DEFAULT_LOCALE = "en-US";
    /// The locales the game declares (DEFAULT_LOCALE first), as the settings list them.
    static inline const std::vector<std::string> DECLARED_LOCALES{
        "en-US", "es-ES", "pt-BR", "fr-FR", "de-DE", "it-IT", "pl-PL", "tr-TR", "ru-RU"};

    /// The current engine's instance (made and loaded on first use). An engine must exist.
    static L10n& Instance();
    static L10n& Of(engine::Engine& engine);

    /// A key: its text; a packed key: the text of its key with its arguments formatted in.
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the name every text lookup of the game uses
    std::string __(std::string_view key);
    /// The text of `key` with `args` in its slots (what __ does with a packed key).
    std::string Format(std::string_view key, const std::vector<std::string>& args);
    const std::string& CurrentLocale() const;
    /// Makes `locale` the one in use, reading its table on first use. False (and the
    /// locale in use unchanged) for a locale not declared; false with DEFAULT_LOCALE in
    /// use, and the error logged, when its table cannot be read.
    bool SetLocale(std::string_view locale);
    /// Reads the tables again (after the asset folder changed); the locale stays.
    void Reload();

    /// The declared locale that best serves a list of preferred languages, in the
    /// order given ("de-AT", "pt", "fr_CA.UTF-8"): the first entry that names a declared
    /// locale exactly, or else shares its language with one, wins ("pt" -> "pt-BR");
    /// DEFAULT_LOCALE when none does.
    static std::string BestLocale(const std::vector<std::string>& preferred);
    /// The language's own name for itself ("Deutsch"), for the settings; the code
    /// itself for a locale not declared.
    static std::string_view LocaleName(std::string_view locale);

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
    bool LoadTable(const std::string& locale);

    engine::Engine* engine_;
    bool loaded_ = false;
    std::vector<std::string> tried_;  // locales whose tables were read (or failed to be)
};

}  // namespace Language
