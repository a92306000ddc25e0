// The frame every widget screen of the sampler shares: a stackable screen with
// the shared back button, a title and a one-line hint below it.
#include "app/scene/gui/UiKit.h"
#include "app/scene/sampler/SamplerScene.h"
#include "gui/SingleScreen.h"

namespace app::sampler {

using namespace app::ui;

engine::GameObject& AddWidgetScreen(GuiRoot& gui, const WidgetScreenDef& def) {
    auto& screen = AddElement<Gui::SingleScreen>(*gui.screens, "SingleScreen." + def.name);
    screen.stackable = true;
    ListReusables(screen, {Gui::GuiElement::BACK_REUSABLE});
    engine::GameObject& o = AddAppearance(screen, SCREEN_APPEARANCE);
    AddLabel(Placed(o, "UiText.Title", {0.5f, 1}, {0, -120}, {700, 100}), def.title, {66});
    if (!def.hint.empty())
        AddLabel(Placed(o, "UiText.Hint", {0.5f, 1}, {0, -220}, {900, 60}), def.hint,
                 {36, {1, 1, 1, 0.75f}, false});
    return o;
}

}  // namespace app::sampler
