/*
 * Reopens the pause popup after the popup around this element has left. The work is handed to the
 * GUI manager as a delayed call, and the conditions are tested when that call runs, since the game
 * state and the current popup may have changed by then.
 */
#include "gameplay/BackToPausePopup.h"

#include "gameplay/MainManager.h"
#include "gui/GuiManager.h"
#include "gui/Popup.h"

namespace Gameplay {

void BackToPausePopup::AfterLeave() {
    using ZUM::Managers::GameState;
    using ZUM::Managers::MainManager;
    Gui::GuiManager* gui = Gui::GuiManager::Prepared() ? Gui::GuiManager::Instance() : nullptr;
    if (!gui) return;
    // Held as Refs because the call runs later, when either object may be gone.
    engine::Ref<Gui::Popup> leaving(Object().GetComponentInParent<Gui::Popup>());
    engine::Ref<Gui::GuiManager> manager(gui);
    // Once the leaving popup is done with: the manager hosts the call, this object may go.
    gui->StartDelayedCoroutine(
        [manager, leaving] {
            MainManager* main = MainManager::Prepared() ? MainManager::Instance() : nullptr;
            if (!manager || !main || main->state != GameState::Pause) return;
            Gui::Popup* current = manager->GetCurrentPopup();
            // The leaving popup may still be registered as the current one, which does not count
            // as another popup having come.
            if (current && current != leaving.Get()) return;
            manager->OpenPopup(PAUSE_POPUP);
        },
        0, true);
}

}  // namespace Gameplay
