// BehaviourWrapper: the component base of most of the framework. It keeps
// named routines (at most one running routine per id) and offers delayed and
// repeating calls.
//
// - Each activation clears the named-routine map, then calls AfterEnable().
//   Subclasses that override OnActivated must call this base first.
// - Named routines run inside an id-keeper, which frees the id when the routine
//   ends by itself. TryStopCoroutine / StopAllRunningCoroutines free it too; a
//   routine stopped any other way keeps its id taken until the next activation.
// - Delayed and repeating routines are not named: only their handles (or
//   deactivation) stop them.
// - Deactivation ends every routine of the component, named or not.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace ZUM::Managers {

class BehaviourWrapper : public engine::Component {
  public:
    using Callback = std::function<void()>;

    BehaviourWrapper() = default;
    BehaviourWrapper(const BehaviourWrapper& other) : engine::Component(other) {}

    void OnActivated() override;
    /// Runs on each activation, after the routine map has been cleared.
    virtual void AfterEnable() {}

    /// Sets the component's own enabled flag.
    void Enable(bool enabled) { SetEnabled(enabled); }

    /// Starts `routine` under `coroutineId` unless a routine is already held under it.
    bool TryStartCoroutine(const std::string& coroutineId, engine::Routine routine);
    bool IsCoroutineRunning(const std::string& coroutineId) const;
    /// The (id-keeper) routine held under the id; an invalid Routine when none.
    engine::Routine GetRunningCoroutine(const std::string& coroutineId) const;
    void TryStopCoroutine(const std::string& coroutineId);
    /// Stops the routine of a handle from one of the start operations; empty handles do nothing.
    void StopCoroutineSafe(engine::RoutineHandle& handle);
    /// Logs "Stop cId: <id>" and stops each named routine; delayed and repeating ones go on.
    void StopAllRunningCoroutines();

    engine::RoutineHandle StartDelayedCoroutine(Callback theDelegate, float delay,
                                                bool useUnscaledTime);
    engine::RoutineHandle StartDelayedCoroutine(engine::Routine routine, float delay,
                                                bool useUnscaledTime);
    /// Calls `theDelegate` every `interval` seconds of scaled time, first one interval after start.
    engine::RoutineHandle StartRepeatingCoroutine(Callback theDelegate, float interval);
    /// Runs the same routine object nested every `interval` seconds; once it has ended,
    /// later passes end at once and only the waits remain.
    engine::RoutineHandle StartRepeatingCoroutine(engine::Routine routine, float interval);
    /// StartDelayedCoroutine with the length of the animator's first clip of that name.
    /// With no such clip nothing is called and a warning is logged.
    void InvokeActionDelayedByAnimationClipLength(const engine::Animator& animator,
                                                  const std::string& animationClipName,
                                                  Callback actionToInvokeAfterAnimation,
                                                  bool useUnscaledTime);

  protected:
    struct RunningCoroutine {
        engine::Routine keeper;
        engine::RoutineHandle handle;
    };
    /// Routine id -> the id-keeper routine running under it.
    std::map<std::string, RunningCoroutine> runningCoroutines;

  private:
    engine::Routine KeepId(std::string coroutineId, engine::Routine routine);
};

/// A BehaviourWrapper with a preparation hook.
class PreparableMBWraper : public BehaviourWrapper {
  public:
    /// Calls Prepare(). Used by the on-demand manager search.
    virtual void PrepareBeforeAwake() { Prepare(); }

  protected:
    /// The component's own set-up.
    virtual void Prepare() {}
};

}  // namespace ZUM::Managers
