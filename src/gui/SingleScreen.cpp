/*
 * Gives screens short forms of the GUI manager's calls. A screen keeps no navigation state here:
 * each call looks the manager up again and, when there is none, does nothing or returns null.
 */
#include "gui/SingleScreen.h"

#include "gui/Dialog.h"
#include "gui/GuiManager.h"
#include "gui/Popup.h"

namespace Gui {

void SingleScreen::Open() {
    if (GuiManager* manager = GuiManager::Instance()) manager->Open(this, {});
}

void SingleScreen::Close() {
    // Names no screen, so calling this on a screen that is not current still closes the current
    // one.
    if (GuiManager* manager = GuiManager::Instance()) manager->Close(Action{});
}

void SingleScreen::Back() {
    GuiManager* manager = GuiManager::Instance();
    if (!manager) return;
    manager->Back();
    // Asked for after the step back, so pending dialogs do not come up ahead of it.
    manager->DisplayPendingNotificationDialogs({});
}

void SingleScreen::OpenPopup(std::string_view popupName) {
    if (GuiManager* manager = GuiManager::Instance()) manager->OpenPopup(popupName);
}

void SingleScreen::ClosePopup() {
    if (GuiManager* manager = GuiManager::Instance()) manager->ClosePopup({});
}

void SingleScreen::OpenDialog(std::string_view dialogName, bool cancelButtonVisible) {
    if (GuiManager* manager = GuiManager::Instance())
        manager->OpenDialog(dialogName, cancelButtonVisible);
}

void SingleScreen::OpenDialog(Dialog& dialog, bool cancelButtonVisible) {
    if (GuiManager* manager = GuiManager::Instance())
        manager->OpenDialog(&dialog, cancelButtonVisible);
}

Popup* SingleScreen::GetCurrentPopup() const {
    GuiManager* manager = GuiManager::Instance();
    return manager ? manager->GetCurrentPopup() : nullptr;
}

}  // namespace Gui
