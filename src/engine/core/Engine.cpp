/*
 * Runs the frame loop and keeps the list of active components that its hook passes walk.
 * Activation appends a component to that list and queues its first-frame hook; deactivation leaves
 * an empty slot, which is closed up once the frame's walks are over. Every walk here goes by index
 * up to a count taken beforehand, so hooks may activate or deactivate components while it runs.
 * Time flows from RunFrame into the clock, and the physics accumulator turns it into whole fixed
 * steps.
 */
#include "engine/core/Engine.h"

#include <chrono>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineConfig config) : random_(config.seed) {
    VANTLE_CHECK(g_current == nullptr, "Engine: only one engine may exist at a time");
    g_current = this;
    // The scheduler is given pointers into clock_, so it reads the current times without being
    // told, and clock_ has to outlive it.
    routines_ = std::make_unique<RoutineScheduler>(
        RoutineScheduler::Clock{&clock_.time, &clock_.unscaledTime, &clock_.frameCount});
    scene_ = std::make_unique<Scene>(*this);
}

Engine::~Engine() {
    // The scene goes first, while routines, services and Current() still work for hooks that run
    // during teardown.
    scene_->Teardown();
    scene_.reset();
    routines_.reset();
    // A service's destructor may ask for a service (a module unlinking itself from the engine),
    // so the map is emptied from a moved-out copy: the live map stays valid, and services made
    // meanwhile are emptied in the next round.
    while (!services_.empty()) {
        auto doomed = std::move(services_);
        services_.clear();
        doomed.clear();
    }
    if (g_current == this) g_current = nullptr;
}

Engine* Engine::Current() {
    return g_current;
}

void Engine::AddModule(EngineModule& module) {
    modules_.push_back(&module);
}

// Modules are held as raw pointers and RunFrame iterates the vector directly, so remove a module
// before it is destroyed, and between frames rather than from a module callback.
void Engine::RemoveModule(EngineModule& module) {
    std::erase(modules_, &module);
}

void Engine::Register(Component& c) {
    c.frameSlot_ = active_.size();
    active_.push_back(&c);
}

void Engine::Unregister(Component& c) {
    // An unregistered component has the largest index as its slot and fails the bounds test, so a
    // repeated call changes nothing.
    if (c.frameSlot_ < active_.size() && active_[c.frameSlot_] == &c) {
        // Erasing here would shift later components under a walk in progress and make their
        // frameSlot_ values wrong.
        active_[c.frameSlot_] = nullptr;
        activeHoles_++;
    }
    c.frameSlot_ = static_cast<std::size_t>(-1);
}

// Closes the gaps while keeping activation order: A, null, B becomes A, B, and B's slot changes
// from 2 to 1.
void Engine::CompactActive() {
    if (activeHoles_ == 0) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < active_.size(); ++r) {
        if (!active_[r]) continue;
        active_[r]->frameSlot_ = w;
        active_[w++] = active_[r];
    }
    active_.resize(w);
    activeHoles_ = 0;
}

std::size_t Engine::ActiveComponentCount() const {
    return active_.size() - activeHoles_;
}

void Engine::QueueStart(Component& c) {
    if (c.startQueued_) return;
    c.startQueued_ = true;
    pendingStart_.emplace_back(&c);
}

void Engine::RunPendingStarts() {
    // Starts may activate more components; run until none is due.
    while (!pendingStart_.empty()) {
        // The batch is moved out because a hook may queue more starts, which would otherwise
        // invalidate this iteration.
        auto due = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& ref : due) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared before the checks below, so a component that is inactive now can be queued
            // again later.
            c->startQueued_ = false;
            if (c->started_) continue;
            if (!c->activeAndEnabled_) continue;  // queued again on its next activation
            // Set before the call, so the hook is not repeated if it fails or reactivates its own
            // component.
            c->started_ = true;
            CallHook(*c, "OnBeforeFirstFrame", [c] { c->OnBeforeFirstFrame(); });
        }
    }
}

void Engine::ForEachActive(const std::function<void(Component&)>& hook) {
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = active_[i];
        if (c && c->activeAndEnabled_ && c->started_) hook(*c);
    }
}

void Engine::RunPhysicsSteps() {
    const float step = settings_.fixedDeltaTime;
    if (settings_.timeScale <= 0 || step <= 0) {
        // Drops any leftover fraction, so stepping resumes from zero after a pause.
        clock_.physicsAccumulator = 0;
        return;
    }
    clock_.physicsAccumulator += clock_.deltaTime;
    // deltaTime is already capped by the largest frame step; this bounds the
    // catch-up even when the step is tiny.
    const int maxSteps =
        std::max(1, static_cast<int>(std::ceil(std::max(settings_.maximumDeltaTime, step) / step)));
    int steps = 0;
    // A little slack so 1/60-second frames at a 1/60 step never drop a step to rounding.
    while (clock_.physicsAccumulator + 1e-9 >= step && steps < maxSteps) {
        clock_.physicsAccumulator -= step;
        clock_.fixedTime += step;
        ++steps;
        // A component first activated during a step has not started yet, so it gets no step hook
        // until pending starts run again.
        const std::size_t count = active_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = active_[i];
            if (!c || !c->activeAndEnabled_ || !c->started_) continue;
            CallHook(*c, "OnPhysicsStep", [c] { c->OnPhysicsStep(); });
        }
        for (EngineModule* m : modules_)
            CallSafely("Physics step", [&] { m->PhysicsStep(*this, step); });
    }
    // Time still owed at the limit is discarded, not carried over. With a maximum of 0.25, time
    // scale 4 and step 0.125, a long frame adds 1.0, two steps use 0.25 and the other 0.75 is
    // dropped.
    if (steps == maxSteps && clock_.physicsAccumulator >= step) clock_.physicsAccumulator = 0;
}

void Engine::RunFrame(double realDeltaSeconds) {
    using Wall = std::chrono::steady_clock;
    const auto millis = [](Wall::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    const Wall::time_point begin = Wall::now();
    realDeltaSeconds = std::max(0.0, realDeltaSeconds);
    clock_.frameCount++;
    clock_.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
    clock_.unscaledTime += realDeltaSeconds;
    // The cap applies before the time scale: 1 real second with a maximum of 0.25 and scale 2
    // gives a deltaTime of 0.5. Unscaled time keeps the full second.
    const double capped =
        std::min(realDeltaSeconds, static_cast<double>(settings_.maximumDeltaTime));
    clock_.deltaTime =
        static_cast<float>(std::max(0.0, capped) * std::max(0.0f, settings_.timeScale));
    clock_.time += clock_.deltaTime;

    // 1. Input.
    for (EngineModule* m : modules_) CallSafely("Input sampling", [&] { m->SampleInput(*this); });
    // 2. Physics, each step: step hooks, simulate, contacts.
    RunPendingStarts();
    RunPhysicsSteps();
    // 3. UI pointer events.
    for (EngineModule* m : modules_)
        CallSafely("UI pointer events", [&] { m->UiPointerEvents(*this); });
    // 4. Before-first-frame hooks still due.
    RunPendingStarts();
    // 5. Frame hooks.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = active_[i];
        if (!c || !c->activeAndEnabled_ || !c->started_) continue;
        CallHook(*c, "OnFrame", [c] { c->OnFrame(); });
    }
    // 6. Routines.
    routines_->ResumeFrameWaits();
    // 7. Layout and render.
    const Wall::time_point renderBegin = Wall::now();
    for (EngineModule* m : modules_) CallSafely("Before render", [&] { m->BeforeRender(*this); });
    for (EngineModule* m : modules_) CallSafely("Render", [&] { m->Render(*this); });
    // Reverse order, so changes that modules stacked up in BeforeRender are undone last one first.
    for (auto it = modules_.rbegin(); it != modules_.rend(); ++it)
        CallSafely("After render", [&] { (*it)->AfterRender(*this); });
    const Wall::time_point renderEnd = Wall::now();
    // 8. End-of-frame routines.
    routines_->ResumeEndOfFrame();
    // 9. Delayed and deferred destruction.
    scene_->Flush();
    // Slots may move only here, when no pass of this frame is still indexing the list.
    CompactActive();
    frameCost_.render = millis(renderEnd - renderBegin);
    frameCost_.game = millis(Wall::now() - begin) - frameCost_.render;
}

void Engine::ApplicationPause(bool paused) {
    ForEachActive([paused](Component& c) {
        CallHook(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
}

void Engine::ApplicationFocus(bool focused) {
    ForEachActive([focused](Component& c) {
        CallHook(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); });
    });
}

}  // namespace engine
