// ScoreGuiElement: the score display of the gameplay screen. It shows fully
// (its alpha group back at 1) each time its screen enters.
#pragma once

#include "gui/GuiElement.h"

namespace Gameplay {

class ScoreGuiElement : public Gui::GuiElement {
    VANTLE_COMPONENT(ScoreGuiElement)
  public:
    void BeforeEnter() override {
        if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1);
    }
};

}  // namespace Gameplay
