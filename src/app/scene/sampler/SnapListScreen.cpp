// The sampler's SnapList screen.
#include "app/scene/gui/UiKit.h"
#include "app/scene/sampler/SamplerScene.h"

namespace app::sampler {

using namespace app::ui;

void BuildSnapListScreen(GuiRoot& gui) {
    AddWidgetScreen(gui, "SnapList", "SNAP LIST", "Swipe: the list settles on an item");
}

}  // namespace app::sampler
