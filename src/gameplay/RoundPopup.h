// RoundPopup: a popup that holds a paused or finished round (the tutorial, the
// lose popup). The back key and the shared back button leave it alone: closing
// it without its own buttons would leave the round's time stopped under no GUI.
#pragma once

#include "gui/Popup.h"

namespace Gameplay {

class RoundPopup : public Gui::Popup {
    VANTLE_COMPONENT(RoundPopup)
  public:
    bool IsBackable() const override { return false; }
};

}  // namespace Gameplay
