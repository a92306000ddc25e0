// The sampler's Glow screen.
#include "app/scene/gui/UiKit.h"
#include "app/scene/sampler/SamplerScene.h"

namespace app::sampler {

using namespace app::ui;

void BuildGlowScreen(GuiRoot& gui) {
    AddWidgetScreen(gui, "Glow", "GLOW", "Glowing texts and a skeletal intro");
}

}  // namespace app::sampler
