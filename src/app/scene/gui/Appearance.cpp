/*
 * Turns a style's numbers into four single-point animations held by one animator on a new content
 * child. Two wrappers on the element's own object both refer to that animator, and the element
 * reaches its entrance and exit through them. Each wrapper's name, Enter or Exit, also begins its
 * two trigger names, so rename them together.
 */
#include "app/scene/gui/Appearance.h"

#include <string>

#include "app/scene/gui/UiKit.h"
#include "engine/ui/CanvasGroup.h"
#include "gui/animations/UiAnimations.h"
#include "gui/animations/ZumUiAnimationsWrapper.h"

namespace app::ui {

namespace {

/// One point of `time` seconds that scales to `scale` and fades to `alpha`.
Gui::Animation Pose(std::string trigger, float time, float scale, float alpha,
                    Gui::AnimFunc curve) {
    Gui::AnimationPoint point;
    point.time = time;
    point.scaleAnimation = true;
    point.scaleMultiplier = {scale, scale};
    point.alphaAnimation = true;
    point.alpha = alpha;
    point.animFunctionType = curve;
    Gui::Animation animation;
    animation.animationTrigger = std::move(trigger);
    animation.animationPoints.push_back(point);
    return animation;
}

Gui::ZumUiAnimationsWrapper& AddWrapper(engine::GameObject& o, Gui::UiAnimations& animator,
                                        std::string name) {
    auto& wrapper = o.AddComponent<Gui::ZumUiAnimationsWrapper>();
    wrapper.uiAnimator = engine::Ref<Gui::UiAnimations>(animator);
    wrapper.wrapperName = std::move(name);
    return wrapper;
}

}  // namespace

engine::GameObject& AddAppearance(Gui::GuiElement& element, const AppearanceStyle& style) {
    engine::GameObject& o = element.Object();
    engine::GameObject& content = Stretched(o, "Content");
    content.AddComponent<engine::CanvasGroup>();
    auto& animator = content.AddComponent<Gui::UiAnimations>();
    animator.useUnscaledTime = true;
    using Gui::AnimFunc;
    // With POPUP_APPEARANCE the entrance goes from scale 0.82 to 1 in 0.36 s, and the exit from 1
    // to 0.9 in 0.16 s.
    animator.animations = {
        Pose("EnterOnPrepare", 0, style.enterFromScale, 0, AnimFunc::linear),
        Pose("EnterOnTrigger", style.enter, 1, 1, style.enterCurve),
        Pose("ExitOnPrepare", 0, 1, 1, AnimFunc::linear),
        Pose("ExitOnTrigger", style.exit, style.exitToScale, 0, AnimFunc::smoothStep),
    };
    element.enableAppearanceAnims = true;
    element.onEnter = engine::Ref<Gui::AppearanceAnimation>(AddWrapper(o, animator, "Enter"));
    element.onExit = engine::Ref<Gui::AppearanceAnimation>(AddWrapper(o, animator, "Exit"));
    element.animationWithTransition = style.overlap > 0;
    // Negative because the overlap counts back from the exit's end: SCREEN_APPEARANCE's 0.1 gives
    // -0.1, while an overlap of 0 also leaves the flag above false.
    element.onExitOffset = -style.overlap;
    return content;
}

}  // namespace app::ui
