/*
 * Logs two start-up times, the first call and the first moment the main menu is ready, by polling
 * the GUI on each call until both are recorded in flags kept as an engine service.
 */
#include "app/StartupLog.h"

#include "backend/sdl/Window.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gui/GuiManager.h"
#include "gui/SingleScreen.h"

namespace app {

namespace {

constexpr const char* MAIN_MENU_SCREEN = "MainMenu";

struct StartupMilestones {
    bool firstFrame = false;
    bool menuInteractive = false;
};

// Being the current screen is not enough: a pending element, popup or dialog also counts as not
// ready. Prepared is asked before Instance is used.
bool MainMenuInteractive() {
    if (!Gui::GuiManager::Prepared()) return false;
    const Gui::GuiManager* gui = Gui::GuiManager::Instance();
    const auto* screen = gui->GetCurrent();
    return screen && screen->GetGUIElemName() == MAIN_MENU_SCREEN && !gui->ElemToOpen() &&
           !gui->GetCurrentPopup() && !gui->GetCurrentDialog();
}

}  // namespace

void LogStartupMilestones(engine::Engine& engine) {
    auto& seen = engine.Service<StartupMilestones>();
    if (seen.firstFrame && seen.menuInteractive) return;
    if (!seen.firstFrame) {
        seen.firstFrame = true;
        engine::log::Debug("start-up: first frame after {:.0f} ms",
                           backend::sdl::MillisecondsSinceProcessStart());
    }
    // Not an else branch, so both milestones can be logged in the same call.
    if (!seen.menuInteractive && MainMenuInteractive()) {
        seen.menuInteractive = true;
        engine::log::Debug("start-up: main menu interactive after {:.0f} ms (frame {})",
                           backend::sdl::MillisecondsSinceProcessStart(),
                           engine.Clock().frameCount);
    }
}

}  // namespace app
