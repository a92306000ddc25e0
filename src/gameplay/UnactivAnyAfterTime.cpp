/*
 * Delays a deactivation with a routine; each WaitForTime call starts its own wait and cancels no
 * earlier one.
 */
#include "gameplay/UnactivAnyAfterTime.h"

#include "engine/core/GameObject.h"

namespace Gameplay {

void UnactivAnyAfterTime::WaitForTime(float time) {
    StartRoutine(Wait(time));
}

engine::Routine UnactivAnyAfterTime::Wait(float time) {
    co_await engine::WaitSeconds{time};
    Object().SetActive(false);
}

}  // namespace Gameplay
