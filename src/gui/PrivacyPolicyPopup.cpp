/*
 * Refreshes the policy view at each entry and turns the player's answer into calls on the GUI
 * manager.
 */
#include "gui/PrivacyPolicyPopup.h"

#include "engine/ui/RectTransform.h"
#include "gui/GuiDependencies.h"
#include "gui/GuiManager.h"
#include "gui/PrivacyPolicyScreen.h"

namespace Gui {

void PrivacyPolicyPopup::AcceptPrivacyPolicy() {
    if (GuiManager* manager = GuiManager::Instance()) manager->ClosePrivacyPolicyScreen();
    // Runs even when there is no manager to close the screen.
    Next();
}

void PrivacyPolicyPopup::DeclinePrivacyPolicy() {
    if (GuiManager* manager = GuiManager::Instance()) manager->OpenPrivacyPolicyDialog();
}

void PrivacyPolicyPopup::BeforeEnter() {
    UpdateView();
}

void PrivacyPolicyPopup::UpdateView() {
    // Worked out again from the save file at every refresh, so a popup reopened after acceptance
    // has no answer bar.
    ActivateElement<engine::RectTransform>("Bottom", !PrivacyPolicyScreen::PrivacyPolicyAccepted());
    UpdateLocalizedTexts();
    SetText(CONTENT_TEXT, PolicyText());
}

std::string PrivacyPolicyPopup::PolicyText() {
    return "\n" + GuiDependencies::Current().ReadTextResource(POLICY_RESOURCE, "\n");
}

}  // namespace Gui
