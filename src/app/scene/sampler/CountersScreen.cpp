// The sampler's Counters screen.
#include "app/scene/gui/UiKit.h"
#include "app/scene/sampler/SamplerScene.h"

namespace app::sampler {

using namespace app::ui;

void BuildCountersScreen(GuiRoot& gui) {
    AddWidgetScreen(gui, "Counters", "COUNTERS", "Counters ease to their targets");
}

}  // namespace app::sampler
