// GameplaySingleScreen: the round's screen "Gameplay". The back key does not
// leave it for the screen below (the menu) in the middle of a round: the
// round ends only by a loss or through the pause popup's menu button.
#pragma once

#include "gui/SingleScreen.h"

namespace Gameplay {

class GameplaySingleScreen : public Gui::SingleScreen {
    VANTLE_COMPONENT(GameplaySingleScreen)
  public:
    bool IsBackable() const override { return false; }
};

}  // namespace Gameplay
