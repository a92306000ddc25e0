// The sampler's Buttons screen.
#include "app/scene/gui/UiKit.h"
#include "app/scene/sampler/SamplerScene.h"

namespace app::sampler {

using namespace app::ui;

void BuildButtonsScreen(GuiRoot& gui) {
    AddWidgetScreen(gui, "Buttons", "BUTTONS", "Press, drag off, drag back, release");
}

}  // namespace app::sampler
