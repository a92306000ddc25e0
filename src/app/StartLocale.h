// The language a run starts in, chosen before the scene is built:
//   1. --locale CODE (the harness's; not kept);
//   2. the player's choice in the settings (the preference Gui::LOCALE_PREF_KEY),
//      when it is one of the game's locales;
//   3. the best match of the device's preferred languages (L10n::BestLocale:
//      "pt" -> pt-BR, none of ours -> en-US). Headless runs see no device
//      languages, so they start in en-US and stay alike on every machine.
// The device's match is not stored: until the player chooses, the game follows
// the device's language from one start to the next.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

/// Sets the locale in use and returns it.
std::string ChooseStartLocale(engine::Engine& engine, const std::optional<std::string>& forced,
                              const std::vector<std::string>& deviceLocales);

}  // namespace app
