// MainMenuSingleScreen: the main menu screen. Once it has entered it starts
// the gameplay reset (PauseGameScript.ResetGameplay), so every return to the
// menu clears the field and swings the beam back before the next round.
#pragma once

#include "engine/core/Lifetime.h"
#include "gameplay/PauseGameScript.h"
#include "gui/SingleScreen.h"

namespace Gameplay {

class MainMenuSingleScreen : public Gui::SingleScreen {
    VANTLE_COMPONENT(MainMenuSingleScreen)
  public:
    // Scene-set field.
    engine::Ref<PauseGameScript> pgm;

    void AfterEnter() override;
    void RemapReferences(engine::ReferenceRemapper& map) override;
};

}  // namespace Gameplay
