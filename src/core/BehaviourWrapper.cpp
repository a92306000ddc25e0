/*
 * Builds named, delayed and repeating routines out of small wrapper coroutines started on the
 * component. A named routine is awaited by KeepId, and its map entry holds that keeper, which
 * identifies the run, and the handle that stops it. The entry goes when the keeper finishes, when
 * the id is stopped, or at the next activation. Delayed and repeating routines never enter the
 * map, so callers must keep the returned handle to stop one early.
 */
#include "core/BehaviourWrapper.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace ZUM::Managers {

namespace {

// The parameters are taken by value because the coroutine outlives the call that started it.
engine::Routine DelayedCall(BehaviourWrapper::Callback callback, float delay, bool unscaled) {
    if (unscaled)
        co_await engine::WaitUnscaledSeconds{delay};
    else
        co_await engine::WaitSeconds{delay};
    if (callback) callback();
}

engine::Routine DelayedRoutine(engine::Routine routine, float delay, bool unscaled) {
    if (unscaled)
        co_await engine::WaitUnscaledSeconds{delay};
    else
        co_await engine::WaitSeconds{delay};
    // The nested routine is awaited, so this wrapper ends only when it does; stopping the wrapper
    // during the delay means it is never reached.
    co_await routine;
}

engine::Routine RepeatingCall(BehaviourWrapper::Callback callback, float interval) {
    for (;;) {
        // Waiting comes first in the loop, so an interval of 2 calls at about 2, 4 and 6 seconds.
        co_await engine::WaitSeconds{interval};
        if (callback) callback();
    }
}

engine::Routine RepeatingRoutine(engine::Routine routine, float interval) {
    for (;;) {
        // The interval is a pause between passes, not a fixed period: with interval 2 and a first
        // pass lasting 3 seconds, passes begin at about 2 and 7 seconds.
        co_await engine::WaitSeconds{interval};
        co_await routine;
    }
}

}  // namespace

void BehaviourWrapper::OnActivated() {
    // Routines ended by deactivation never reach the erase in KeepId, so their ids would stay
    // taken without this.
    runningCoroutines.clear();
    AfterEnable();
}

// Takes the id by value, since the caller's string may be gone by the time the routine ends and
// the id is erased.
engine::Routine BehaviourWrapper::KeepId(std::string coroutineId, engine::Routine routine) {
    co_await routine;
    runningCoroutines.erase(coroutineId);
}

bool BehaviourWrapper::TryStartCoroutine(const std::string& coroutineId, engine::Routine routine) {
    auto it = runningCoroutines.find(coroutineId);
    // An entry whose keeper is no longer valid does not block the id; it is replaced below.
    if (it != runningCoroutines.end() && it->second.keeper.Valid()) return false;
    engine::Routine keeper = KeepId(coroutineId, std::move(routine));
    runningCoroutines.erase(coroutineId);
    // The entry must exist before the start. If the routine finishes in its first step, KeepId
    // then finds and erases it; an entry added afterwards would hold the id of a routine that has
    // already ended.
    runningCoroutines[coroutineId] = RunningCoroutine{keeper, {}};
    // The first step runs now and may already have ended the routine and freed the id.
    engine::RoutineHandle handle = StartRoutine(keeper);
    // Looked up afresh because the first step may have changed the map. The keeper comparison
    // stops this handle from being written into an entry that another start made under the same
    // id.
    auto again = runningCoroutines.find(coroutineId);
    if (again != runningCoroutines.end() && again->second.keeper == keeper)
        again->second.handle = handle;
    return true;
}

bool BehaviourWrapper::IsCoroutineRunning(const std::string& coroutineId) const {
    return runningCoroutines.contains(coroutineId);
}

engine::Routine BehaviourWrapper::GetRunningCoroutine(const std::string& coroutineId) const {
    auto it = runningCoroutines.find(coroutineId);
    return it == runningCoroutines.end() ? engine::Routine{} : it->second.keeper;
}

void BehaviourWrapper::TryStopCoroutine(const std::string& coroutineId) {
    auto it = runningCoroutines.find(coroutineId);
    if (it == runningCoroutines.end()) return;
    // The handle is copied out because erasing destroys the entry. Erasing before stopping means
    // the id is already free while the routine is being ended.
    engine::RoutineHandle handle = it->second.handle;
    runningCoroutines.erase(it);
    handle.Stop();
}

void BehaviourWrapper::StopCoroutineSafe(engine::RoutineHandle& handle) {
    handle.Stop();
}

void BehaviourWrapper::StopAllRunningCoroutines() {
    // The ids are copied first because TryStopCoroutine erases from the map, which would
    // invalidate the iterator of a loop over it.
    std::vector<std::string> ids;
    for (const auto& [id, running] : runningCoroutines) ids.push_back(id);
    for (const auto& id : ids) {
        engine::log::Debug("Stop cId: " + id);
        TryStopCoroutine(id);
    }
}

engine::RoutineHandle BehaviourWrapper::StartDelayedCoroutine(Callback theDelegate, float delay,
                                                              bool useUnscaledTime) {
    return StartRoutine(DelayedCall(std::move(theDelegate), delay, useUnscaledTime));
}

engine::RoutineHandle BehaviourWrapper::StartDelayedCoroutine(engine::Routine routine, float delay,
                                                              bool useUnscaledTime) {
    return StartRoutine(DelayedRoutine(std::move(routine), delay, useUnscaledTime));
}

engine::RoutineHandle BehaviourWrapper::StartRepeatingCoroutine(Callback theDelegate,
                                                                float interval) {
    return StartRoutine(RepeatingCall(std::move(theDelegate), interval));
}

engine::RoutineHandle BehaviourWrapper::StartRepeatingCoroutine(engine::Routine routine,
                                                                float interval) {
    return StartRoutine(RepeatingRoutine(std::move(routine), interval));
}

void BehaviourWrapper::InvokeActionDelayedByAnimationClipLength(
    const engine::Animator& animator, const std::string& animationClipName,
    Callback actionToInvokeAfterAnimation, bool useUnscaledTime) {
    auto clip = animator.FindClip(animationClipName);
    if (!clip) {
        engine::log::Warning("{}: animator on \"{}\" has no clip \"{}\"; action not invoked",
                             TypeName(), animator.Object().Name(), animationClipName);
        return;
    }
    // Only the clip's length is used, read once here, so the delayed call does not depend on the
    // animator still existing.
    StartDelayedCoroutine(std::move(actionToInvokeAfterAnimation), clip->length, useUnscaledTime);
}

}  // namespace ZUM::Managers
