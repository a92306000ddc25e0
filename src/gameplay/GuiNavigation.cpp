/*
 * Passes button actions on to the MainManager, which carries out the state changes and opens the
 * screens; without an instance no navigation happens.
 */
#include "gameplay/GuiNavigation.h"

#include "gameplay/MainManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Gameplay {

using ZUM::Managers::GameState;
using ZUM::Managers::MainManager;

void GuiNavigation::Pause() {
    if (MainManager* main = MainManager::Instance()) main->ChangeState(GameState::Pause);
}

void GuiNavigation::UnPause() {
    if (MainManager* main = MainManager::Instance()) main->ChangeState(GameState::Gameplay);
}

void GuiNavigation::GoToMenu() {
    // Logged ahead of the manager check, so the click is reported even when there is no manager to
    // act on it.
    ZUM::Managers::AnalyticsManager::LogEvent("ev_pausetomenu_click");
    if (MainManager* main = MainManager::Instance()) main->LoadMainMenu();
}

void GuiNavigation::OpenCustomise() {
    if (MainManager* main = MainManager::Instance()) main->OpenCustomise();
}

void GuiNavigation::OpenSettings() {
    if (MainManager* main = MainManager::Instance()) main->OpenSettings();
}

}  // namespace Gameplay
