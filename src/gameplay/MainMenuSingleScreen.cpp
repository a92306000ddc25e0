/*
 * Runs the base class's entry work first, then the reset, which is skipped when pgm is not set.
 */
#include "gameplay/MainMenuSingleScreen.h"

namespace Gameplay {

void MainMenuSingleScreen::AfterEnter() {
    Gui::SingleScreen::AfterEnter();
    if (PauseGameScript* reset = pgm.Get()) reset->ResetGameplay();
}

void MainMenuSingleScreen::RemapReferences(engine::ReferenceRemapper& map) {
    Gui::SingleScreen::RemapReferences(map);
    map.Remap(pgm);
}

}  // namespace Gameplay
