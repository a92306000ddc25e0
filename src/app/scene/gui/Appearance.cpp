/*
 * Turns an AppearanceStyle into four one-point animations held by a single animator on a new
 * "Content" child. Two wrappers on the element's own object refer to that animator, one as its
 * onEnter and one as its onExit. Their names, "Enter" and "Exit", are the prefixes of the trigger
 * names, so the two sets of strings must change together.
 */
#include "app/scene/gui/Appearance.h"

#include <string>

#include "app/scene/gui/UiKit.h"
#include "engine/ui/CanvasGroup.h"
#include "gui/animations/UiAnimations.h"
#include "gui/animations/ZumUiAnimationsWrapper.h"

namespace app::ui {

namespace {

/// One point of an appearance: `time` seconds to `scale` and `alpha` along `curve`.
struct PoseDef {
    float time = 0;
    float scale = 1;
    float alpha = 1;
    Gui::AnimFunc curve = Gui::AnimFunc::linear;
};

// Turns on both the scale and the alpha track, so a field left out of the PoseDef still animates,
// towards its default of 1.
Gui::Animation Pose(std::string trigger, const PoseDef& pose) {
    Gui::AnimationPoint point;
    point.time = pose.time;
    point.scaleAnimation = true;
    point.scaleMultiplier = {pose.scale, pose.scale};
    point.alphaAnimation = true;
    point.alpha = pose.alpha;
    point.animFunctionType = pose.curve;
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
    // With POPUP_APPEARANCE the entrance goes from scale 0.82 to 1 in 0.36 s and the exit shrinks
    // to 0.9 in 0.16 s.
    animator.animations = {
        Pose("EnterOnPrepare", {.scale = style.enterFromScale, .alpha = 0}),
        Pose("EnterOnTrigger", {.time = style.enter, .curve = style.enterCurve}),
        Pose("ExitOnPrepare", {}),
        Pose("ExitOnTrigger", {.time = style.exit,
                               .scale = style.exitToScale,
                               .alpha = 0,
                               .curve = AnimFunc::smoothStep}),
    };
    element.enableAppearanceAnims = true;
    element.onEnter = engine::Ref<Gui::AppearanceAnimation>(AddWrapper(o, animator, "Enter"));
    element.onExit = engine::Ref<Gui::AppearanceAnimation>(AddWrapper(o, animator, "Exit"));
    // An overlap of 0.1 gives an offset of -0.1; an overlap of 0 leaves the flag off.
    element.animationWithTransition = style.overlap > 0;
    element.onExitOffset = -style.overlap;
    return content;
}

}  // namespace app::ui
