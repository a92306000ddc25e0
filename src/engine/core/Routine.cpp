/*
 * Drives coroutines as tasks, where a task is a stack of routine frames and the top frame is the
 * one being resumed. Start puts a routine on a new task and calls Step, which resumes frames until
 * one asks for a real wait or the stack runs empty. The two Resume methods then step the tasks
 * whose wait is over, and Compact drops the finished ones. The scheduler owns the tasks, while
 * handles and hosts refer to them weakly. Ending a task destroys its coroutines, so a task in the
 * middle of a step is only flagged and ends when that step returns.
 */
#include "engine/core/Routine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"

namespace engine {

Routine Routine::promise_type::get_return_object() {
    return Routine(std::make_shared<RoutineFrame>(Handle::from_promise(*this)));
}

bool Routine::Done() const {
    return !frame_ || frame_->Done();
}

bool Routine::NestedAwaiter::await_ready() const noexcept {
    return !frame || frame->Done();
}

// Only leaves the child's frame in the awaiting promise. Step finds it there after resume()
// returns and pushes it on the task's stack.
void Routine::NestedAwaiter::await_suspend(Handle h) noexcept {
    h.promise().wait = {RoutineWait::Kind::Nested, 0, {}};
    h.promise().nested = frame;
}

RoutineFrame::~RoutineFrame() {
    Abandon();
}

void RoutineFrame::Abandon() {
    if (handle) {
        auto h = handle;
        handle = nullptr;  // reads as done even while its locals are being destroyed
        h.destroy();
    }
}

bool RoutineHandle::Running() const {
    auto t = task_.lock();
    return t && !t->finished;
}

namespace {
// Ends a task: its routines (nested ones too) are destroyed and it is never resumed.
void EndTask(RoutineTask& task) {
    task.finished = true;
    // Destroying a coroutine runs the destructors of its locals, which may call back into this
    // task. They then find it finished and its stack empty, and the loop below works on a list
    // nobody else can change.
    auto stack = std::move(task.stack);
    task.stack.clear();
    task.host = nullptr;
    for (auto& f : stack) {
        f->running = false;
        f->Abandon();
    }
}

std::string_view HostName(const RoutineTask& task) {
    return task.host ? task.host->TypeName() : std::string_view("?");
}
}  // namespace

void RoutineHandle::Stop() {
    if (auto t = task_.lock()) {
        if (t->finished) return;
        // A coroutine may be destroyed only while suspended, so a stop from inside its own step is
        // left for Step to carry out.
        if (t->stepping) {
            t->stopRequested = true;  // finish the step, never resume it
            return;
        }
        EndTask(*t);
    }
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& t : tasks_) {
        t->finished = true;
        t->stack.clear();
    }
}

RoutineHandle RoutineScheduler::Start(Component& host, const Routine& routine) {
    VANTLE_CHECK_OR_RETURN(
        host.IsAlive(),
        "StartRoutine: the host component was destroyed; start routines on a live "
        "component",
        {});
    if (!host.IsActiveAndEnabled()) {
        log::Error(
            "Routine not started: {} on \"{}\" is inactive; activate it before starting routines",
            host.TypeName(), host.Object().Name());
        return {};
    }
    // An empty or ended routine gives an empty handle without an error line.
    if (!routine.frame_ || routine.frame_->Done()) return {};
    if (routine.frame_->running) {
        log::Error(
            "Routine not started: it is already running; start a new routine object instead");
        return {};
    }
    auto task = std::make_shared<RoutineTask>();
    task->host = &host;
    task->stack.push_back(routine.frame_);
    // Set before the first step, so a routine that tries to start or await itself is refused. The
    // task is also listed with the scheduler and the host by then, so deactivating the host during
    // that step can reach it.
    routine.frame_->running = true;
    tasks_.push_back(task);
    host.TrackRoutine(task);
    Step(task);
    return RoutineHandle(task);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    RoutineHandle(handle).Stop();
}

void RoutineScheduler::StopAllOn(Component& host) {
    for (auto& weak : host.routineTasks_) {
        RoutineHandle(weak).Stop();
    }
    host.routineTasks_.clear();
}

void RoutineScheduler::Finish(RoutineTask& task) {
    EndTask(task);
}

void RoutineScheduler::Step(const std::shared_ptr<RoutineTask>& task) {
    task->stepping = true;
    while (!task->finished) {
        if (task->stack.empty()) {
            Finish(*task);
            break;
        }
        // A shared copy keeps the frame alive even if the stack changes during the step.
        auto frame = task->stack.back();
        // With A awaiting B the stack is [A, B]. When B ends it is popped and the next turn of the
        // loop resumes A, within the same Step call.
        if (frame->Done()) {
            frame->running = false;
            task->stack.pop_back();
            continue;  // the parent goes on at once
        }
        auto& promise = frame->handle.promise();
        // Clears the previous wait, so what is read after resume() was set by this step.
        promise.wait = {};
        frame->handle.resume();
        // An exception in a nested routine ends the whole task; it is not passed on to the routine
        // awaiting it.
        if (frame->handle && frame->handle.done() && frame->handle.promise().error) {
            try {
                std::rethrow_exception(frame->handle.promise().error);
            } catch (...) {
                LogCaughtException(
                    fmt::format("Routine on {} ended by an exception", HostName(*task)));
            }
            Finish(*task);
            break;
        }
        // Tested after the error, so an exception from a step that also asked to stop is still
        // logged.
        if (task->stopRequested) {
            Finish(*task);
            break;
        }
        if (frame->Done()) continue;
        auto& p = frame->handle.promise();
        if (p.wait.kind == RoutineWait::Kind::Nested) {
            auto child = std::move(p.nested);
            p.nested = nullptr;
            // When the child is missing, ended or refused, nothing is pushed and the awaiting
            // routine is resumed at once.
            if (child && !child->Done()) {
                if (child->running) {
                    log::Error(
                        "Routine: a nested routine is already running elsewhere; not run twice");
                    continue;
                }
                child->running = true;
                task->stack.push_back(std::move(child));
            }
            continue;
        }
        // A real wait: remember when it began.
        task->wait = std::move(p.wait);
        task->suspendFrame = *clock_.frame;
        task->suspendPass = pass_;
        // WaitSeconds{0.5f} begun at scaled time 2.0 gives waitUntil 2.5.
        if (task->wait.kind == RoutineWait::Kind::ScaledSeconds)
            task->waitUntil = *clock_.scaledTime + task->wait.seconds;
        else if (task->wait.kind == RoutineWait::Kind::UnscaledSeconds)
            task->waitUntil = *clock_.unscaledTime + task->wait.seconds;
        break;
    }
    task->stepping = false;
}

bool RoutineScheduler::Ready(const RoutineTask& task) const {
    // A wait begun in frame 10 is first looked at in frame 11, even if its time is already up.
    if (task.suspendFrame >= *clock_.frame) return false;
    switch (task.wait.kind) {
        // A microsecond of slack: thirty 1/60 s frames must make half a second.
        case RoutineWait::Kind::ScaledSeconds:
            return *clock_.scaledTime + 1e-6 >= task.waitUntil;
        case RoutineWait::Kind::UnscaledSeconds:
            return *clock_.unscaledTime + 1e-6 >= task.waitUntil;
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Until: {
            // Calling an empty std::function would throw, so a missing condition counts as met.
            if (!task.wait.condition) return true;
            return task.wait.condition();
        }
        default:
            return false;
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    ++pass_;
    // Routines started during this pass have already run their first step.
    const std::size_t count = tasks_.size();
    // Goes by index because a step may start routines, and the push_back can move the vector's
    // storage.
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask* t = tasks_[i].get();
        if (t->finished || t->wait.kind == RoutineWait::Kind::EndOfFrame) continue;
        bool ready = false;
        try {
            ready = Ready(*t);
        } catch (...) {
            LogCaughtException(
                fmt::format("Routine on {} ended by its wait condition", HostName(*t)));
            Finish(*t);
            continue;
        }
        if (!ready) continue;
        auto task = tasks_[i];  // keeps the task alive while routines started in it grow the list
        Step(task);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++pass_;
    const std::uint64_t thisPass = pass_;
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto task = tasks_[i];
        if (task->finished || task->wait.kind != RoutineWait::Kind::EndOfFrame) continue;
        // A wait begun in this pass carries the same pass number and is left for the next one. One
        // begun in the routine phase of this frame has a lower number and is resumed now.
        if (task->suspendPass >= thisPass) continue;
        Step(task);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    // Runs after the loops, as erasing inside them would shift the indices.
    std::erase_if(tasks_, [](const auto& t) { return t->finished; });
}

std::size_t RoutineScheduler::LiveCount() const {
    std::size_t n = 0;
    for (auto& t : tasks_)
        if (!t->finished) n++;
    return n;
}

}  // namespace engine
