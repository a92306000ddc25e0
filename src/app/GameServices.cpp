/*
 * Passes the GUI's start-up requests on to MainManager, which is looked up again on each call so
 * that no pointer to it is kept.
 */
#include "app/GameServices.h"

#include "gameplay/MainManager.h"

namespace app {

namespace {
ZUM::Managers::MainManager* Main() {
    using ZUM::Managers::MainManager;
    return MainManager::Prepared() ? MainManager::Instance() : nullptr;
}
}  // namespace

std::string GameServices::FirstScreenName() {
    if (auto* main = Main()) return main->firstScreen;
    return std::string(ZUM::Managers::MainManager::DEFAULT_FIRST_SCREEN);
}

void GameServices::UpdateCanvasScaleFactors() {
    // Without a manager the request is dropped, not remembered for later.
    if (auto* main = Main()) main->UpdateCanvasScaleFactors();
}

void GameServices::UnlockFramerate() {
    if (auto* main = Main()) main->UnlockFramerate();
}

}  // namespace app
