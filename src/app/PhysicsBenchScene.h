// The physics benchmark: arrow-like dynamic bodies flying from a ring at a
// kinematic beam that spins at the origin, built twice — once on raw Box2D with
// no engine around it, once as engine objects and components through the
// PhysicsWorld module — so the cost of the engine layer shows as a ratio.
//
// The scene follows the game's proportions (camera half-height 10 units): a
// 6 x 0.3 beam, arrows 1.2 long with a separate tip shape, launched at
// 5 units/s from a ring of radius 20 / 1.7 with a small random deflection. The
// beam turns 3° every step and flicks 170° in one step every 2 s (sub-stepped).
// An arrow whose body or tip touches the beam, or that leaves the field, is
// relaunched from the ring. Both versions step at 1/60 s and use the same seed.
//
// Only one EngineArrowScene may exist at a time (it owns an engine).
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/core/Engine.h"

namespace app {

namespace bench_scene {
inline constexpr float kStep = 1.0f / 60.0f;
inline constexpr float kBeamLength = 6.0f;
inline constexpr float kBeamThickness = 0.3f;
inline constexpr float kArrowLength = 1.2f;
inline constexpr float kArrowWidth = 0.15f;
inline constexpr float kTipLength = 0.2f;
inline constexpr float kArrowSpeed = 5.0f;
inline constexpr float kSpawnRadius = 20.0f / 1.7f;
inline constexpr float kFieldRadius = 13.0f;
inline constexpr float kTurnPerStep = 3.0f;  // degrees
inline constexpr float kFlickTurn = 170.0f;  // degrees in one step
inline constexpr int kFlickEverySteps = 120;
inline constexpr int kWarmUpSteps = 60;
}  // namespace bench_scene

/// Times the physics world: add one (start true) just before the PhysicsWorld module and
/// one (start false, pointing at the first) just after it. `seconds_` adds up the steps
/// since the owner last set it to 0.
class PhysicsStepTimer : public engine::EngineModule {
  public:
    PhysicsStepTimer(bool start, PhysicsStepTimer* begin) : start_(start), begin_(begin) {}
    void PhysicsStep(engine::Engine&, float) override {
        if (start_)
            at_ = std::chrono::steady_clock::now();
        else
            seconds_ +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begin_->at_)
                    .count();
    }
    double seconds_ = 0;

  private:
    bool start_;
    PhysicsStepTimer* begin_;
    std::chrono::steady_clock::time_point at_{};
};

/// The scene on Box2D alone.
class RawArrowScene {
  public:
    RawArrowScene(int arrows, std::uint64_t seed);
    ~RawArrowScene();
    RawArrowScene(const RawArrowScene&) = delete;
    RawArrowScene& operator=(const RawArrowScene&) = delete;

    /// One 1/60 s step: turn the beam, simulate, relaunch struck and lost arrows.
    void Step();
    /// Arrows that touched the beam so far.
    std::uint64_t Hits() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The same scene as engine objects (an engine, a PhysicsWorld, components).
class EngineArrowScene {
  public:
    EngineArrowScene(int arrows, std::uint64_t seed);
    ~EngineArrowScene();
    EngineArrowScene(const EngineArrowScene&) = delete;
    EngineArrowScene& operator=(const EngineArrowScene&) = delete;

    /// One engine frame of 1/60 s (one physics step).
    void Step();
    std::uint64_t Hits() const;
    /// Seconds spent inside the physics module during the last Step.
    double LastModuleSeconds() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Runs both scenes for `frames` frames (after a warm-up) and prints the cost of a
/// physics frame for each: mean, p50 and p99, and the ratio. Returns 0, or 2 for
/// arguments out of range (with a message on stderr).
int RunPhysicsBench(int bodies, std::uint64_t frames, std::uint64_t seed);

}  // namespace app
