// The engine: one scene, its clocks, its routines and the frame loop.
//
// RunFrame performs one frame in this order (the only place it is written):
//   1. modules sample input (edges then hold for the whole frame)
//   2. before-first-frame hooks still due; then the physics steps due: each step
//      runs every physics-step hook, then the modules simulate and dispatch that
//      step's contacts. No step is due when the time scale or the step length is 0;
//      catch-up is capped by the largest frame step.
//   3. modules deliver UI pointer events
//   4. before-first-frame hooks still due (components activated since)
//   5. frame hooks
//   6. routines waiting on time, a frame or a condition
//   7. modules lay out and render
//   8. routines waiting for the end of the frame
//   9. delayed destructions that are due; destroyed objects are freed
//
// Engine::Current() is the engine of this run (set while an Engine exists);
// static game-side accessors such as manager singletons reach the scene through
// it. Only one engine exists at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class Engine;

/// A platform or engine subsystem that takes part in the frame (input, physics, UI, renderer).
class EngineModule {
  public:
    virtual ~EngineModule() = default;
    virtual void SampleInput(Engine&) {}
    /// Simulates one physics step of `dt` seconds and dispatches its contacts.
    virtual void PhysicsStep(Engine&, float dt) { (void)dt; }
    virtual void UiPointerEvents(Engine&) {}
    virtual void Render(Engine&) {}
    /// Around the render phase of every module: a module may show objects in a pose of
    /// its own while they are drawn (physics draws bodies between their last two steps)
    /// and must put back exactly what it changed afterwards.
    virtual void BeforeRender(Engine&) {}
    virtual void AfterRender(Engine&) {}
};

struct EngineConfig {
    std::uint64_t seed = 1;
};

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    Scene& GetScene() { return *scene_; }
    TimeSettings& Settings() { return settings_; }
    const TimeState& Clock() const { return clock_; }
    RoutineScheduler& Routines() { return *routines_; }
    Random& Rng() { return random_; }

    /// Modules are called in the order added; the engine does not own them.
    void AddModule(EngineModule& module);
    void RemoveModule(EngineModule& module);

    /// One frame, `realDeltaSeconds` of real time after the previous one.
    void RunFrame(double realDeltaSeconds);

    /// Wall time of the last frame in milliseconds: `game` for everything but drawing
    /// (input, physics, hooks, routines, destruction), `render` for the layout and draw.
    struct FrameCost {
        double game = 0;
        double render = 0;
    };
    const FrameCost& LastFrameCost() const { return frameCost_; }

    /// Platform events, forwarded to every active component.
    void ApplicationPause(bool paused);
    void ApplicationFocus(bool focused);
    /// Set by game code to ask the run to end (the window loop or harness honours it).
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    /// Per-engine shared state, made on first use and kept until the engine ends
    /// (for state that the game treats as process-wide, such as the event bus maps).
    template <class T>
    T& Service() {
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot) slot = std::shared_ptr<void>(std::make_shared<T>());
        return *static_cast<T*>(slot.get());
    }

    /// Calls `hook` for every active-and-enabled component that has started, in activation order.
    void ForEachActive(const std::function<void(Component&)>& hook);
    std::size_t ActiveComponentCount() const;

  private:
    FrameCost frameCost_;
    friend class Scene;
    friend class Component;
    friend class GameObject;

    void RunPendingStarts();
    void RunPhysicsSteps();
    void Register(Component& c);
    void Unregister(Component& c);
    void QueueStart(Component& c);
    void CompactActive();

    TimeSettings settings_;
    TimeState clock_;
    Random random_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<Scene> scene_;
    std::vector<EngineModule*> modules_;
    std::vector<Component*> active_;  // activation order; nullptr where one left
    std::size_t activeHoles_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    bool quitRequested_ = false;
};

}  // namespace engine
