// The waiting overlay: it swallows every tap while it shows, and a dark card in
// the middle holds the spinning circle and "Please wait".
#include "app/scene/gui/GuiRoot.h"
#include "app/scene/gui/UiKit.h"

namespace app::ui {

Gui::WaitingOverlayBase& BuildWaitingOverlay(GuiRoot& gui) {
    engine::GameObject& layer = *gui.manager->secondLayer.Get();
    auto& overlay = AddElement<Gui::WaitingOverlayBase>(layer, "WaitingOverlay");
    engine::GameObject& o = overlay.Object();
    AddFill(Stretched(o, "InputCatcher"), {0, 0, 0, 0});
    engine::GameObject& card = Placed(o, "Card", {0.5f, 0.5f}, {0, 0}, {440, 440});
    AddImage(card, "panel", {0.13f, 0.17f, 0.30f, 1})
        .SetRaycastTarget(false);  // an opaque navy card
    engine::GameObject& spinner = Placed(card, "Spinner", {0.5f, 0.5f}, {0, 50}, {190, 190});
    overlay.waitingCircle =
        engine::Ref<engine::UiImage>(AddImage(spinner, "icon_replay", palette::GOLD));
    engine::GameObject& text = Placed(card, "UiText.Waiting", {0.5f, 0}, {0, 80}, {380, 70});
    AddLabel(text, "{PleaseWait}", {40, palette::WHITE, true});
    o.SetActive(false);
    gui.manager->waitingOverlay = engine::Ref<Gui::WaitingOverlayBase>(overlay);
    return overlay;
}

}  // namespace app::ui
