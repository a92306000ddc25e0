// RoundPopup: a popup of the round ("PauseGame", "Tutorial") that the back key
// leaves in place. Closing it by the back key would leave the game paused with
// nothing on screen to resume it; its own buttons lead on.
#pragma once

#include "gui/Popup.h"

namespace Gameplay {

class RoundPopup : public Gui::Popup {
    VANTLE_COMPONENT(RoundPopup)
  public:
    bool IsBackable() const override { return false; }
};

}  // namespace Gameplay
