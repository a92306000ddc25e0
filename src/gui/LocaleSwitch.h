// Switching the language while the game runs (the settings' Language row).
//
// SwitchLocale makes the locale the one in use (Language::L10n::SetLocale),
// keeps the player's choice in the preferences under LOCALE_PREF_KEY (read at
// the next start before the device's languages are), translates every text
// of every shown element again from the key it was built with, and publishes
// the plain event "LocalizationChanged" (localised images, the achievement
// names and any text filled in by code follow it). Texts a component filled in
// itself from a key the GUI did not record (a switch's "On") are the
// component's to send again.
#pragma once

#include <string_view>

namespace Gui {

inline constexpr std::string_view LOCALE_PREF_KEY = "locale";
inline constexpr const char* LOCALIZATION_CHANGED_EVENT = "LocalizationChanged";

/// False, with nothing changed, for a locale that is not the game's or whose texts
/// cannot be read.
bool SwitchLocale(std::string_view locale);

/// Every text of every active element below the GUI manager translated anew.
void RetranslateShownTexts();

}  // namespace Gui
