/*
 * Maps a value to one of three bands and fires an animation trigger only when the band changes.
 */
#include "gameplay/VignetteControler.h"

namespace Gameplay {

void VignetteControler::OnBeforeFirstFrame() {
    state = AnimState::Cleared;
}

void VignetteControler::UpdateValue(float value) {
    if (value < startfullValue) {
        SetState(AnimState::Full);
    } else if (value < startLoopValue) {
        // With the default fields a value of 0.5 gives t = 0.5 and a length of 0.15 seconds. The
        // length is set before SetState, on each call, because SetState does nothing while Loop
        // already runs.
        const float t = startLoopValue > 0 ? value / startLoopValue : 0;
        if (loopAnimation)
            loopAnimation->SetAnimationLenght(loopTriggerName,
                                              animMinLength + (animMaxLength - animMinLength) * t);
        SetState(AnimState::Loop);
    } else if (state != AnimState::Cleared) {
        SetState(AnimState::Cleared);
    }
}

void VignetteControler::SetState(AnimState next) {
    // Callers may repeat a state every frame; without this return the trigger would fire each
    // time.
    if (next == state) return;
    state = next;
    if (!loopAnimation) return;
    switch (next) {
        case AnimState::Cleared:
            loopAnimation->AnimateTrigger(clearTriggerName);
            break;
        case AnimState::Loop:
            loopAnimation->AnimateTrigger(loopTriggerName);
            break;
        case AnimState::Full:
            loopAnimation->AnimateTrigger(fullTriggerName);
            break;
    }
}

}  // namespace Gameplay
