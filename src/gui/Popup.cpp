/*
 * Hands opening, closing and the blur switch to the GUI manager; without a manager, opening and
 * closing do nothing, while visibility still changes through the base class.
 */
#include "gui/Popup.h"

#include "gui/GuiManager.h"

namespace Gui {

void Popup::Open() {
    if (GuiManager* manager = GuiManager::Instance()) manager->OpenPopup(this);
}

void Popup::Close() {
    Close(Action{});
}

void Popup::Close(Action afterCloseAction) {
    if (GuiManager* manager = GuiManager::Instance())
        manager->ClosePopup(this, std::move(afterCloseAction));
}

void Popup::MakeVisible(bool active) {
    GuiElement::MakeVisible(active);
    if (GuiManager* manager = GuiManager::Instance()) manager->ActivateBluringOverlay(active, this);
}

}  // namespace Gui
