/*
 * Plays animations under names derived from wrapperName and, separately, times their end by the
 * clock from the configured length.
 */
#include "gui/animations/ZumUiAnimationsWrapper.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Gui {

namespace {
void WarnNoAnimator(const ZumUiAnimationsWrapper& wrapper) {
    engine::log::Warning("ZumUiAnimationsWrapper \"{}\" on \"{}\" has no UiAnimations",
                         wrapper.wrapperName, wrapper.Object().Name());
}
}  // namespace

void ZumUiAnimationsWrapper::Trigger() {
    if (!uiAnimator) return WarnNoAnimator(*this);
    uiAnimator->Animate(TriggerName());
}

void ZumUiAnimationsWrapper::Prepare() {
    if (!uiAnimator) return WarnNoAnimator(*this);
    uiAnimator->Animate(PrepareName());
}

float ZumUiAnimationsWrapper::AnimTimeLength() const {
    return uiAnimator ? uiAnimator->GetAnimationLength(TriggerName()) : 0.0f;
}

engine::Routine ZumUiAnimationsWrapper::OnGuiElemAppearanceAnimFinish(Action postAction,
                                                                      float offset,
                                                                      Action transitionAction) {
    // Everything the routine needs is copied in: it runs on the element, not on this wrapper.
    engine::Engine& engine = GetEngine();
    const auto now = [&engine] { return engine.Clock().unscaledTime; };
    // With a length of 0.5 and an offset of -0.2, transitionAction runs after 0.3 s and postAction
    // after 0.5 s; with an offset of +0.2 both run after 0.7 s, because the second wait is
    // skipped.
    double until = now() + AnimTimeLength() + offset;
    // From this wait on only locals and by-value parameters are used; reading a member here would
    // need the wrapper to still exist.
    co_await engine::WaitUntil{[now, until] { return now() > until; }};
    if (transitionAction) transitionAction();
    until -= offset;
    if (!(now() > until)) co_await engine::WaitUntil{[now, until] { return now() > until; }};
    if (postAction) postAction();
}

}  // namespace Gui
