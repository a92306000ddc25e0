/*
 * Switches the language at run time: the new table must load before the choice is saved, shown
 * texts are translated again and the change event goes out.
 */
#include "gui/LocaleSwitch.h"

#include "content/L10n.h"
#include "engine/core/Log.h"
#include "gui/GuiManager.h"
#include "services/EventManager.h"
#include "services/PrefsWrapper.h"

namespace Gui {

bool SwitchLocale(std::string_view locale) {
    Language::L10n& l10n = Language::L10n::Instance();
    const std::string before = l10n.CurrentLocale();
    if (!l10n.SetLocale(locale)) {
        // A table that cannot be read leaves the default in use: go back to what was shown.
        l10n.SetLocale(before);
        return false;
    }
    ZUM::PrefsWrapper::SetString(LOCALE_PREF_KEY, std::string(locale), true);
    engine::log::Debug("L10n - language switched to {0}", locale);
    RetranslateShownTexts();
    // Sent after the retranslation, so text that a listener fills in itself is not overwritten by
    // it.
    if (ZUM::Managers::EventManager::Prepared())
        ZUM::Managers::EventManager::TriggerEvent(LOCALIZATION_CHANGED_EVENT);
    return true;
}

void RetranslateShownTexts() {
    // Prepared() is asked first because Instance() would search and log an error when no manager
    // exists.
    GuiManager* manager = GuiManager::Prepared() ? GuiManager::Instance() : nullptr;
    if (!manager) return;
    for (GuiElement* element : manager->Object().GetComponentsInChildren<GuiElement>(false))
        element->UpdateLocalizedTexts();
}

}  // namespace Gui
