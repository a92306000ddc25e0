/*
 * Restarts a rig's intro, hands over to the idle loop from a completion callback, and polls track
 * 0 each frame for the status text. Replay() and OnComplete() share complete_, which is connected
 * for one intro at a time.
 */
#include "app/scene/sampler/IntroReplay.h"

#include <fmt/format.h>

namespace app::sampler {

void IntroReplay::OnActivated() {
    if (activatedBefore_) Replay();  // the starter plays the first one
    activatedBefore_ = true;
}

void IntroReplay::Replay() {
    engine::anim::SkeletonRig* r = rig.Get();
    if (!r) return;
    if (engine::anim::TrackEntry* entry = r->State().SetAnimation(0, introAnimName, false))
        entry->trackTime = skipLead;
    complete_ = r->State().Complete().Add(
        engine::Callback<engine::anim::TrackEntry&>::Bind(*this, &IntroReplay::OnComplete));
    // Comes after trackTime is set, so the state applied here already includes the skipped lead.
    r->ApplyState();
}

void IntroReplay::OnComplete(engine::anim::TrackEntry& entry) {
    // The callback is registered on the whole state, so completions of other animations are
    // filtered out by name.
    if (!entry.animation || entry.animation->name != introAnimName) return;
    complete_.Disconnect();
    if (engine::anim::SkeletonRig* r = rig.Get()) r->State().SetAnimation(0, loopAnimName, true);
}

void IntroReplay::OnFrame() {
    engine::anim::SkeletonRig* r = rig.Get();
    engine::UiText* text = status.Get();
    if (!r || !text) return;
    const engine::anim::TrackEntry* entry = r->State().GetCurrent(0);
    std::string line = "Starting";
    if (entry && entry->animation) {
        // The count shown starts at one: zero completions reads "Idle: loop 1".
        if (entry->animation->name == introAnimName)
            line = "Intro playing";
        else if (entry->animation->name == loopAnimName)
            line = fmt::format("Idle: loop {}", entry->completions + 1);
    }
    if (text->GetText() != line) text->SetText(std::move(line));
}

}  // namespace app::sampler
