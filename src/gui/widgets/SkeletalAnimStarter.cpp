/*
 * Hides the canvas group at creation, then plays an intro and reveals the group after separate
 * delays. The first completed animation switches the rig to the looping one.
 */
#include "gui/widgets/SkeletalAnimStarter.h"

#include "engine/core/Log.h"

namespace Gui {

void SkeletalAnimStarter::OnCreated() {
    skeletonGraphic = Object().GetComponent<engine::anim::SkeletonRig>();
    canvasGroup = Object().GetComponent<engine::CanvasGroup>();
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0);
    if (!skeletonGraphic)
        engine::log::Warning("SkeletalAnimStarter on \"{}\" has no skeleton rig", Object().Name());
}

void SkeletalAnimStarter::OnBeforeFirstFrame() {
    engine::anim::SkeletonRig* rig = skeletonGraphic.Get();
    if (!rig) return;
    engine::Ref<engine::anim::SkeletonRig> rigRef(rig);
    // The delayed steps capture references and the name instead of this component, and test each
    // reference when they run, as its target may be gone by then.
    StartDelayedCoroutine(
        [rigRef, name = introAnimName] {
            if (rigRef) rigRef->State().SetAnimation(0, name, false);
        },
        INTRO_DELAY, false);
    StartDelayedCoroutine(
        [group = canvasGroup] {
            if (group) group->SetAlpha(1);
        },
        SHOW_DELAY, false);
    completeSubscription_ =
        rig->State().Complete().Add(engine::Callback<engine::anim::TrackEntry&>::Bind(
            *this, &SkeletalAnimStarter::OnAnimationComplete));
    rig->ApplyState();
}

void SkeletalAnimStarter::OnAnimationComplete(engine::anim::TrackEntry&) {
    // Dropped before the loop starts, so later completions do not set the looping animation again.
    completeSubscription_.Disconnect();
    if (engine::anim::SkeletonRig* rig = skeletonGraphic.Get())
        rig->State().SetAnimation(0, loopAnimName, true);
}

}  // namespace Gui
