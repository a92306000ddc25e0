/*
 * Shows the privacy policy in the current language and passes the player's answer to the GUI
 * manager; each entry rebuilds the view, so text and answer bar match the current locale and
 * acceptance.
 */
#include "gui/PrivacyPolicyPopup.h"

#include "content/L10n.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "gui/GuiDependencies.h"
#include "gui/GuiManager.h"
#include "gui/PrivacyPolicyScreen.h"

namespace Gui {

void PrivacyPolicyPopup::AcceptPrivacyPolicy() {
    if (GuiManager* manager = GuiManager::Instance()) manager->ClosePrivacyPolicyScreen();
    Next();
}

void PrivacyPolicyPopup::DeclinePrivacyPolicy() {
    if (GuiManager* manager = GuiManager::Instance()) manager->OpenPrivacyPolicyDialog();
}

void PrivacyPolicyPopup::BeforeEnter() {
    UpdateView();
}

void PrivacyPolicyPopup::UpdateView() {
    ActivateElement<engine::RectTransform>("Bottom", !PrivacyPolicyScreen::PrivacyPolicyAccepted());
    UpdateLocalizedTexts();
    // Set after UpdateLocalizedTexts, so that translating recorded keys cannot replace the policy
    // text.
    SetText(CONTENT_TEXT, PolicyText());
}

std::string PrivacyPolicyPopup::PolicyText() {
    GuiDependencies& deps = GuiDependencies::Current();
    const std::string& locale = Language::L10n::Instance().CurrentLocale();
    if (locale != Language::L10n::DEFAULT_LOCALE) {
        try {
            // With locale "de" this reads "Text/PRIVACY_POLICY_de"; a TextResourceError falls
            // through to the default resource below, whose own failure is not caught here.
            return "\n" + deps.ReadTextResource(std::string(POLICY_RESOURCE) + "_" + locale, "\n");
        } catch (const TextResourceError& e) {
            engine::log::Warning("{0}; the {1} policy is shown", e.what(),
                                 Language::L10n::DEFAULT_LOCALE);
        }
    }
    return "\n" + deps.ReadTextResource(POLICY_RESOURCE, "\n");
}

}  // namespace Gui
