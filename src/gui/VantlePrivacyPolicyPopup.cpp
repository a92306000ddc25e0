/*
 * Sets the popup up afresh on every entry from whether the policy has been accepted, and hides the
 * advert banner until the popup is left.
 */
#include "gui/VantlePrivacyPolicyPopup.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "gui/GuiDependencies.h"
#include "gui/NamedButton.h"
#include "gui/PrivacyPolicyScreen.h"

namespace Gui {

void VantlePrivacyPolicyPopup::BeforeEnter() {
    GuiDependencies& deps = GuiDependencies::Current();
    // Read once, so the start-up work, the buttons and the intro all follow the same answer.
    const bool accepted = PrivacyPolicyScreen::PrivacyPolicyAccepted();
    if (!accepted) {
        deps.UpdateCanvasScaleFactors();
        deps.UnlockFramerate();
    }
    if (deps.AdsPrepared()) deps.BannerHide();
    if (auto* group = Object().GetComponent<engine::CanvasGroup>()) {
        group->SetInteractable(true);
        group->SetBlocksPointer(true);
    }
    // Both outcomes are set explicitly, so a popup entered again after acceptance drops the Cancel
    // and Accept it showed before.
    ActivateElement<NamedButton>("Cancel", !accepted);
    ActivateElement<NamedButton>("Accept", !accepted);
    ActivateElement<NamedButton>("Close", accepted);
    // The intro asks to accept the policy to play: once accepted there is nothing to ask.
    ActivateElement<engine::UiText>(INTRO_TEXT, !accepted);
    UpdateLocalizedTexts();
    SetText(CONTENT_TEXT, PolicyText());
}

void VantlePrivacyPolicyPopup::BeforeLeave() {
    GuiDependencies& deps = GuiDependencies::Current();
    // Asked again rather than remembered from entry, since adverts may have become prepared in
    // between.
    if (deps.AdsPrepared()) deps.BannerDisplay();
}

}  // namespace Gui
