// The shared GUI pieces: a "Reusables" layer above the screens (below the
// popups) whose direct children are the reusables. The back button
// "ZumButton.Back" sits top left, grows in with a small bounce each time it
// appears and steps back through the GUI manager.
#include "app/scene/gui/GuiRoot.h"
#include "app/scene/gui/UiKit.h"
#include "gui/animations/UiAnimations.h"
#include "gui/animations/ZumGuiAnimator.h"
#include "gui/reusables/ReusableHolder.h"
#include "gui/reusables/ReusablesManager.h"

namespace app::ui {

namespace {

/// "Init": grow from nothing past full size and settle, in real time.
Gui::Animation GrowIn() {
    Gui::AnimationPoint grow;
    grow.time = 0.3f;
    grow.scaleAnimation = true;
    grow.animFunctionType = Gui::AnimFunc::springXY;
    Gui::Animation animation;
    animation.animationTrigger = Gui::ZumGuiAnimator::INIT_TRIGGER;
    animation.animationPoints.push_back(grow);
    return animation;
}

}  // namespace

void BuildReusables(GuiRoot& gui) {
    engine::GameObject& first = *gui.screens->Parent();
    engine::GameObject& layer = Stretched(first, "Reusables");
    layer.AddComponent<Gui::ReusablesManager>();

    Gui::ZumButton& back =
        AddZumRoundButton(layer, {.name = std::string(Gui::GuiElement::BACK_REUSABLE),
                                  .icon = "icon_back",
                                  .secondary = true,
                                  .anchor = {0, 1},
                                  .position = {115, -120},
                                  .onClick = [] {
                                      if (auto* m = Gui::GuiManager::Instance()) m->Back();
                                  }});
    engine::GameObject& o = back.Object();
    auto& animations = o.AddComponent<Gui::UiAnimations>();
    animations.animations.push_back(GrowIn());
    auto& animator = o.AddComponent<Gui::ZumGuiAnimator>();
    animator.uiAnimator = engine::Ref<Gui::UiAnimations>(animations);
    animator.useInitbounce = true;
    o.SetActive(false);  // shown by the elements that can step back
}

void ListReusables(Gui::GuiElement& element, std::initializer_list<std::string_view> names) {
    engine::GameObject& o = element.Object();
    auto* holder = o.GetComponent<Gui::ReusableHolder>();
    if (!holder) holder = &o.AddComponent<Gui::ReusableHolder>();
    for (std::string_view name : names) holder->Add(name);
}

}  // namespace app::ui
