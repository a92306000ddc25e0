// What the game gives the GUI for start-up: the first screen, the canvas
// scale factors and the frame rate come from MainManager (its defaults while
// it is not in the scene yet). Adverts go to the ads manager through the GUI's
// own defaults. Installed by the game's engine set-up.
#pragma once

#include "gui/GuiDependencies.h"

namespace app {

class GameServices : public Gui::GuiDependencies {
  public:
    std::string FirstScreenName() override;
    void UpdateCanvasScaleFactors() override;
    void UnlockFramerate() override;
};

}  // namespace app
