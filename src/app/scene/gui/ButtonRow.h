// Lays out the active children of its object side by side, centred, with a
// gap between them, each frame (so a button that a dialog hides leaves no hole).
// Children keep their own widths; the row sets their anchors to its middle.
#pragma once

#include "engine/core/Component.h"

namespace app::ui {

class ButtonRow : public engine::Component {
    VANTLE_COMPONENT(ButtonRow)
  public:
    float spacing = 40;
    void OnActivated() override { Arrange(); }
    void OnFrame() override { Arrange(); }
    void Arrange();
};

}  // namespace app::ui
