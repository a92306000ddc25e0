// BackToPausePopup: placed inside a popup that the pause popup opens (the
// settings). The GUI keeps one popup at a time, so opening the settings closes
// "PauseGame"; when the settings have left while the game is still paused and
// no other popup has come, this reopens "PauseGame", so the player is never
// left on a stopped round with nothing to resume it.
#pragma once

#include "gui/GuiElement.h"

namespace Gameplay {

class BackToPausePopup : public Gui::GuiElement {
    VANTLE_COMPONENT(BackToPausePopup)
  public:
    static constexpr std::string_view PAUSE_POPUP = "PauseGame";
    void AfterLeave() override;
};

}  // namespace Gameplay
