// Resumable routines: C++20 coroutines that the frame loop resumes on the main
// thread.
//
//   engine::Routine Blink(Sprite& s) {
//       for (;;) { s.SetVisible(!s.Visible()); co_await engine::WaitSeconds{0.5f}; }
//   }
//   RoutineHandle h = component.StartRoutine(Blink(sprite));
//
// Rules:
// - A routine is hosted on a component. Starting it runs its first step at
//   once, up to its first wait, before the start call returns.
// - Waits: WaitSeconds (scaled game time; frozen at time scale 0),
//   WaitUnscaledSeconds (real time), NextFrame, EndOfFrame (after rendering),
//   WaitUntil (a condition checked once per frame), and `co_await routine`
//   (runs another routine to its end, then goes on at once). Frame waits are
//   resumed in the frame loop's routine phase, never in the frame they began;
//   so WaitSeconds with 0 or less waits exactly one frame.
// - A Routine is a shared handle to one coroutine: copies refer to the same
//   routine. Awaiting a routine that has already ended goes on at once.
// - Deactivating or destroying the host ends all its routines. A routine may
//   deactivate its own host (or stop itself) inside a step: the step finishes
//   normally and the routine is never resumed.
// - Stopping a routine ends the routines it is running nested, too.
// - An exception escaping a step ends that routine; it is logged and the loop
//   carries on.
// - RoutineHandle is weak: stopping through a handle whose routine has ended,
//   or whose host is gone, does nothing.
// - GCC 12 can destroy a temporary awaitable twice when a co_await of a
//   WaitUntil whose lambda owns a shared_ptr sits in an unbraced `if`: keep
//   owning captures out of WaitUntil lambdas (capture plain pointers or
//   references to state the routine's frame owns), or brace the `if`.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineTask;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, ScaledSeconds, UnscaledSeconds, NextFrame, EndOfFrame, Until, Nested };
    Kind kind = Kind::None;
    float seconds = 0;
    std::function<bool()> condition;
};

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        std::shared_ptr<struct RoutineFrame> nested;  // set by `co_await routine`
        std::exception_ptr error;

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    /// True when there is no routine, or it has run to its end (or was stopped).
    bool Done() const;
    bool Valid() const { return frame_ != nullptr; }
    bool operator==(const Routine& o) const { return frame_ == o.frame_; }

    /// `co_await other` inside a routine: runs `other` to its end, then goes on.
    struct NestedAwaiter {
        std::shared_ptr<RoutineFrame> frame;
        bool await_ready() const noexcept;
        void await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() const { return {frame_}; }

  private:
    friend class RoutineScheduler;
    friend struct RoutineTask;
    explicit Routine(std::shared_ptr<RoutineFrame> frame) : frame_(std::move(frame)) {}
    std::shared_ptr<RoutineFrame> frame_;
};

/// Owns one coroutine frame; destroying it destroys the coroutine (its locals too).
struct RoutineFrame {
    Routine::Handle handle;
    bool running = false;  // on some task's stack right now
    explicit RoutineFrame(Routine::Handle h) : handle(h) {}
    ~RoutineFrame();
    RoutineFrame(const RoutineFrame&) = delete;
    RoutineFrame& operator=(const RoutineFrame&) = delete;
    bool Done() const { return !handle || handle.done(); }
    /// Ends the coroutine early (its frame is destroyed, so it reads as done).
    void Abandon();
};

// --- Waits -------------------------------------------------------------------------------

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of scaled game time (frozen while the time scale is 0).
struct WaitSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const {
        return {{RoutineWait::Kind::ScaledSeconds, seconds, {}}};
    }
};
/// Waits `seconds` of real time, whatever the time scale.
struct WaitUnscaledSeconds {
    float seconds;
    detail::WaitAwaiter operator co_await() const {
        return {{RoutineWait::Kind::UnscaledSeconds, seconds, {}}};
    }
};
/// Waits until the routine phase of the next frame.
struct NextFrame {
    detail::WaitAwaiter operator co_await() const {
        return {{RoutineWait::Kind::NextFrame, 0, {}}};
    }
};
/// Waits until this frame has been rendered (or the next frame's, when already past it).
struct EndOfFrame {
    detail::WaitAwaiter operator co_await() const {
        return {{RoutineWait::Kind::EndOfFrame, 0, {}}};
    }
};
/// Waits until `condition` holds; checked once per frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    detail::WaitAwaiter operator co_await() const {
        return {{RoutineWait::Kind::Until, 0, condition}};
    }
};

// --- Handles and the scheduler ------------------------------------------------------------

/// A weak handle to a started routine. Empty handles and ended routines are fine to stop.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    bool Running() const;
    void Stop();
    bool Empty() const { return task_.expired(); }
    bool operator==(const RoutineHandle& o) const {
        return !task_.owner_before(o.task_) && !o.task_.owner_before(task_);
    }

  private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> t) : task_(std::move(t)) {}
    std::weak_ptr<RoutineTask> task_;
};

/// One started routine with the stack of routines it is running nested.
struct RoutineTask {
    Component* host = nullptr;  // valid while the task is not finished
    std::vector<std::shared_ptr<RoutineFrame>> stack;
    RoutineWait wait;
    double waitUntil = 0;            // clock value for timed waits
    std::uint64_t suspendFrame = 0;  // frame in which the current wait began
    std::uint64_t suspendPass = 0;   // scheduler pass in which the current wait began
    bool finished = false;
    bool stepping = false;
    bool stopRequested = false;
};

/// Runs every routine of one engine. Owned by the Engine; the frame loop calls
/// ResumeFrameWaits (routine phase) and ResumeEndOfFrame (after rendering).
class RoutineScheduler {
  public:
    struct Clock {
        const double* scaledTime;
        const double* unscaledTime;
        const std::uint64_t* frame;
    };
    explicit RoutineScheduler(Clock clock) : clock_(clock) {}
    ~RoutineScheduler();

    /// Starts `routine` on `host` and runs its first step. The host must be alive and active.
    RoutineHandle Start(Component& host, const Routine& routine);
    void Stop(const RoutineHandle& handle);
    /// Ends every routine hosted on `host` (used on deactivation and destruction).
    void StopAllOn(Component& host);

    void ResumeFrameWaits();
    void ResumeEndOfFrame();
    std::size_t LiveCount() const;

  private:
    void Step(const std::shared_ptr<RoutineTask>& task);
    void Finish(RoutineTask& task);
    bool Ready(const RoutineTask& task) const;
    void Compact();

    Clock clock_;
    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    std::uint64_t pass_ = 1;
};

}  // namespace engine
