// GuiNavigation: the navigation actions the scene binds to buttons (on the
// GUI manager's object; no state).
#pragma once

#include "engine/core/Component.h"

namespace Gameplay {

class GuiNavigation : public engine::Component {
    VANTLE_COMPONENT(GuiNavigation)
  public:
    /// State Pause (the pause popup).
    static void Pause();
    /// State Gameplay (back from a pause, or from the tutorial).
    static void UnPause();
    /// "ev_pausetomenu_click", then the main menu.
    static void GoToMenu();
    static void OpenCustomise();
    static void OpenSettings();
};

}  // namespace Gameplay
