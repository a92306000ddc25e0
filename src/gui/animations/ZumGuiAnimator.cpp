/*
 * Plays the click and appearance effects through one animator, whose single post-action slot
 * carries the click's action.
 */
#include "gui/animations/ZumGuiAnimator.h"

#include "engine/core/GameObject.h"

namespace Gui {

void ZumGuiAnimator::BounceClick(std::function<void()> action) {
    if (uiAnimator && useBounce) {
        uiAnimator->Then(action);
        uiAnimator->Animate(BOUNCE_TRIGGER);
        if (uiAnimator->AnimationIsRunning()) return;  // the action runs when the bounce ends
        // Left stored, the action would run a second time at the end of the next timed,
        // non-looping animation.
        uiAnimator->ClearThen();
    }
    if (action) action();
}

void ZumGuiAnimator::Prepare() {
    if (useInitbounce) Object().SetLocalScale({0, 0, 0});
}

void ZumGuiAnimator::OnActivated() {
    if (useInitbounce && uiAnimator) uiAnimator->Animate(INIT_TRIGGER);
}

void ZumGuiAnimator::OnDeactivated() {
    if (useInitbounce) Object().SetLocalScale({0, 0, 0});
}

}  // namespace Gui
