/*
 * Sends a dialog's opening through the manager's current screen and its closing through the
 * manager, so the dialog changes no open/close state here itself. Without a manager nothing opens
 * or closes, though Cancel still forgets its action and MakeVisible still applies the base
 * behaviour.
 */
#include "gui/Dialog.h"

#include "engine/core/Log.h"
#include "gui/GuiManager.h"
#include "gui/SingleScreen.h"

namespace Gui {

void Dialog::Open() {
    Open(true);
}

void Dialog::Open(bool cancelButtonVisible) {
    GuiManager* manager = GuiManager::Instance();
    if (!manager) return;
    SingleScreen* screen = manager->GetCurrent();
    if (!screen) {
        engine::log::Error(
            "Dialog {} was not opened: dialogs open over the current screen, and there is none",
            Object().Name());
        return;
    }
    screen->OpenDialog(*this, cancelButtonVisible);
}

void Dialog::Close() {
    if (GuiManager* manager = GuiManager::Instance()) manager->CloseDialog({});
}

void Dialog::Cancel() {
    if (GuiManager* manager = GuiManager::Instance()) manager->CloseDialog(cancelAction);
    cancelAction = {};
}

Dialog& Dialog::SetCancelAction(Action action) {
    cancelAction = std::move(action);
    return *this;
}

void Dialog::ClosePrivacyPolicyDialog() {
    if (GuiManager* manager = GuiManager::Instance()) manager->ClosePrivacyPolicyDialog();
}

void Dialog::MakeVisible(bool active) {
    GuiElement::MakeVisible(active);
    // GuiElement's enter and leave sequences call this method, so the blur comes and goes with the
    // dialog.
    if (GuiManager* manager = GuiManager::Instance()) manager->ActivateBluringOverlay(active, this);
}

}  // namespace Gui
