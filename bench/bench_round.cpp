// A round's frame on the game's own scene: arrows flying at the beam, the beam
// swung by a finger, stains on the field and the HUD, stepped headless at 1/60 s
// (game-side work only: no renderer is installed in headless runs). Arrows that
// come within ARROW_RECALL of the centre are sent back to the ring between frames,
// so the round neither ends nor thins out. BM_RoundFrame/A/S keeps A arrows of the
// pool in flight (the pool is made that size) over S stains.
// Every POPUP_EVERY-th measured frame is the worst case: the pause button's
// action runs and the pause popup opens in it, over the same round; the popup is
// then closed and the round resumed outside the measured time.
//
// The scene stays the same size from the first measured frame to the last, as a
// real round's does: what a frame spawns is recycled between frames as the game
// recycles it (arrows go back to the pool; stains past S go, oldest first, as the
// round's reset clears them; bursts end after their lifetime). `objects_first` and
// `objects_last` count the scene's objects at the first and the last measured frame
// (after WARM_UP_FRAMES unmeasured ones).
//
// Counters: p50 / p99 of the round's frames (wall time; frame_cpu_*: the thread's
// CPU time, which leaves out a busy machine's waits for a core), of the frames that open the popup
// and of all of them together (µs); p50 / p99 of the physics module in the
// round's frames, and the same bodies on Box2D alone (app::RawArrowScene with the
// same number of arrows, stepped in turn with the round so machine drifts hit
// both), with the ratio engine physics / raw step.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/AppHooks.h"
#include "app/AppModules.h"
#include "app/PhysicsBenchScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "gameplay/Gm.h"
#include "gameplay/GuiNavigation.h"
#include "gameplay/MainManager.h"
#include "gameplay/spawner.h"
#include "gameplay/szczalka_scr.h"
#include "gui/GuiManager.h"
#include "gui/PrivacyPolicyPopup.h"
#include "services/PrefsWrapper.h"

namespace {

using Clock = std::chrono::steady_clock;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
constexpr double kFrame = 1.0 / 60.0;
constexpr float ARROW_RECALL = 2.6f;  // world units from the centre
constexpr int POPUP_EVERY = 50;
constexpr int WARM_UP_FRAMES = 300;      // 5 s: past a burst's lifetime twice
constexpr int POPUP_CLOSE_FRAMES = 120;  // most frames the popup may take to close

class RoundScene {
  public:
    RoundScene(int arrows, int stains) : arrows_(arrows), stains_(stains) {
        char pattern[] = "/tmp/vantle-bench-round-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        app::Options options;
        options.headless = true;
        options.dataDir = folder_;
        app::AppHooks hooks = app::DefaultAppHooks();
        hooks.setUpEngine(engine_, options);
        engine_.Service<engine::Screen>().Resize(540, 960);
        // The physics world between the two timers.
        engine::PhysicsWorld& world = *engine_.Service<app::AppModules>().physics;
        engine_.RemoveModule(world);
        engine_.AddModule(before_);
        engine_.AddModule(world);
        engine_.AddModule(after_);
        ZUM::PrefsWrapper::SetInt("isFirstTime", 0);
        hooks.buildScene(engine_);
        engine_.GetScene().Load();
        Frames(2);
        auto* gui = Gui::GuiManager::Instance();
        dynamic_cast<Gui::PrivacyPolicyPopup*>(gui->GetPopup("PrivacyPolicy"))
            ->AcceptPrivacyPolicy();
        Frames(90);
        Touch(engine::InputEvent::Type::TouchDown);
        Frames(10);
        SizePool();
        auto& pool = Gameplay::spawner::szczalkaArray();
        auto* arrow = pool.at(0)->GetComponent<Gameplay::szczalka_scr>();
        for (int i = 0; i < stains_; ++i) {
            const float a = static_cast<float>(i) * 2.399f;
            const float r =
                0.5f + 2.5f * std::sqrt(static_cast<float>(i) / static_cast<float>(stains_));
            engine_.GetScene().Instantiate(*arrow->sladPod, nullptr,
                                           engine::Vec3{r * std::cos(a), r * std::sin(a), 0});
        }
        Refill();
        // Into the steady state before the first measured frame: the bursts of the first
        // hits end after their lifetime, the stains reach the case's count.
        for (int i = 0; i < WARM_UP_FRAMES; ++i) Frame();
    }
    ~RoundScene() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    bool InRound() const {
        return ZUM::Managers::MainManager::Instance()->state == ZUM::Managers::GameState::Gameplay;
    }

    /// The thread's CPU seconds of the last Frame.
    double LastCpu() const { return lastCpu_; }

    /// The finger moves on, then one frame; returns its seconds and the physics module's.
    /// With `openPopup` the pause button's action runs first, inside the measured time.
    std::pair<double, double> Frame(bool openPopup = false) {
        angle_ += 0.08f;
        Touch(engine::InputEvent::Type::TouchMove);
        after_.seconds_ = 0;
        const auto t0 = Clock::now();
        const double c0 = ThreadCpuSeconds();
        if (openPopup) Gameplay::GuiNavigation::Pause();
        engine_.RunFrame(kFrame);
        lastCpu_ = ThreadCpuSeconds() - c0;
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        const double physics = after_.seconds_;
        Recycle();
        Refill();
        return {seconds, physics};
    }

    /// Whether the frame just run opened the pause popup.
    static bool PopupOpening() {
        const auto* gui = Gui::GuiManager::Instance();
        return gui->ElemToOpen() || gui->GetCurrentPopup();
    }

    /// Back to the round: the frames until the popup has opened, the resume button's action,
    /// the frames until the popup has gone and the finger has the beam again (none of it
    /// measured). False when the popup does not go.
    bool ClosePopup() {
        auto* gui = Gui::GuiManager::Instance();
        // Resume is pressed once the popup has opened, as a player's finger would.
        for (int i = 0; i < POPUP_CLOSE_FRAMES && (gui->ElemToOpen() || !gui->GetCurrentPopup());
             ++i)
            Frames(1);
        Gameplay::GuiNavigation::UnPause();
        for (int i = 0; i < POPUP_CLOSE_FRAMES; ++i) {
            if (!gui->GetCurrentPopup() && !gui->ElemToOpen() && InRound()) {
                // The finger lifts and grabs the beam again, as a player's would.
                Touch(engine::InputEvent::Type::TouchUp);
                Frames(1);
                Touch(engine::InputEvent::Type::TouchDown);
                Frames(1);
                Refill();
                return true;
            }
            Frames(1);
        }
        return false;
    }

    /// Objects in the scene, active or not.
    int Objects() {
        int n = 0;
        engine_.GetScene().ForEachObject(true, [&](const engine::GameObject&) { ++n; });
        return n;
    }

  private:
    // The pool made `arrows_` long: more arrows copied from the spawner's own template
    // under its container, or the ones past it destroyed.
    void SizePool() {
        auto& pool = Gameplay::spawner::szczalkaArray();
        engine::GameObject* spawnerObject = engine_.GetScene().Find("Spawner");
        auto* spawner = spawnerObject ? spawnerObject->GetComponent<Gameplay::spawner>() : nullptr;
        while (spawner && static_cast<int>(pool.size()) < arrows_) {
            engine::GameObject& arrow = engine_.GetScene().Instantiate(
                *spawner->szczalka_pod, spawner->objectsContainer.Get(), engine::Vec3{0, 0, 0},
                spawnerObject->Rotation());
            arrow.SetActive(false);
            pool.emplace_back(&arrow);
        }
        while (static_cast<int>(pool.size()) > arrows_) {
            if (pool.back()) engine_.GetScene().Destroy(*pool.back());
            pool.pop_back();
        }
    }
    // Stains past the case's count go, oldest first (the round's reset clears them all).
    void Recycle() {
        const std::vector<engine::GameObject*> landed = engine_.GetScene().FindAllWithTag("slad");
        const int extra = static_cast<int>(landed.size()) - stains_;
        for (int i = 0; i < extra; ++i)
            engine_.GetScene().Destroy(*landed[static_cast<std::size_t>(i)]);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.RunFrame(kFrame);
    }
    void Touch(engine::InputEvent::Type type) {
        engine::InputEvent ev;
        ev.type = type;
        ev.position = {270 + 130 * std::cos(angle_), 480 + 130 * std::sin(angle_)};
        engine_.Service<app::AppModules>().input->Push(ev);
    }
    // Keeps every pooled arrow in flight and away from the beam.
    void Refill() {
        for (auto& ref : Gameplay::spawner::szczalkaArray()) {
            engine::GameObject& arrow = *ref;
            const engine::Vec3 p = arrow.Position();
            if (arrow.ActiveSelf() && std::hypot(p.x, p.y) < ARROW_RECALL) arrow.SetActive(false);
            if (!arrow.ActiveSelf()) arrow.SetActive(true);  // launched from the ring
        }
    }

    int arrows_;
    int stains_;
    double lastCpu_ = 0;
    std::filesystem::path folder_;
    engine::Engine engine_;
    app::PhysicsStepTimer before_{true, nullptr};
    app::PhysicsStepTimer after_{false, &before_};
    float angle_ = 0;
};

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

void BM_RoundFrame(benchmark::State& state) {
    engine::log::SetStderrEnabled(false);
    const auto arrows = static_cast<int>(state.range(0));
    RoundScene round(arrows, static_cast<int>(state.range(1)));
    app::RawArrowScene raw(arrows, 1);
    int objectsFirst = -1;
    std::vector<double> frames, frameCpu, popupFrames, allFrames, physics, rawSteps;
    std::int64_t iteration = 0;
    for (auto _ : state) {
        if (objectsFirst < 0) objectsFirst = round.Objects();
        if (++iteration % POPUP_EVERY == 0) {
            const double seconds = round.Frame(true).first;
            state.SetIterationTime(seconds);
            popupFrames.push_back(seconds);
            allFrames.push_back(seconds);
            if (!RoundScene::PopupOpening()) {
                state.SkipWithError("the pause button's action opened no popup");
                break;
            }
            if (!round.ClosePopup()) {
                state.SkipWithError("the pause popup did not close");
                break;
            }
            continue;
        }
        const auto [seconds, module] = round.Frame();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
        frameCpu.push_back(round.LastCpu());
        allFrames.push_back(seconds);
        physics.push_back(module);
        const auto t0 = Clock::now();
        raw.Step();
        rawSteps.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    if (!round.InRound()) state.SkipWithError("the round ended: the bench lost its arrows' recall");
    state.counters["objects_first"] = objectsFirst;
    state.counters["objects_last"] = round.Objects();
    state.counters["arrows_in_flight"] = Gameplay::spawner::ActiveArrows();
    const double us = 1e6;
    state.counters["frame_p50_us"] = Percentile(frames, 0.5) * us;
    state.counters["frame_p99_us"] = Percentile(frames, 0.99) * us;
    state.counters["frame_cpu_p50_us"] = Percentile(frameCpu, 0.5) * us;
    state.counters["frame_cpu_p99_us"] = Percentile(frameCpu, 0.99) * us;
    state.counters["popup_open_p50_us"] = Percentile(popupFrames, 0.5) * us;
    state.counters["popup_open_p99_us"] = Percentile(popupFrames, 0.99) * us;
    state.counters["all_frames_p99_us"] = Percentile(allFrames, 0.99) * us;
    // Frames without a physics step (0.02 s steps at 60 frames a second) are left out.
    std::vector<double> stepped;
    for (double p : physics)
        if (p > 0) stepped.push_back(p);
    state.counters["physics_p50_us"] = Percentile(stepped, 0.5) * us;
    state.counters["physics_p99_us"] = Percentile(stepped, 0.99) * us;
    state.counters["raw_box2d_p50_us"] = Percentile(rawSteps, 0.5) * us;
    state.counters["raw_box2d_p99_us"] = Percentile(rawSteps, 0.99) * us;
    const double rawP50 = Percentile(rawSteps, 0.5);
    state.counters["physics_vs_raw_p50"] = rawP50 > 0 ? Percentile(stepped, 0.5) / rawP50 : 0;
    engine::log::SetStderrEnabled(true);
}
BENCHMARK(BM_RoundFrame)
    ->ArgNames({"arrows", "stains"})
    ->Args({10, 300})
    ->Args({30, 300})
    ->Args({100, 300})
    ->Args({30, 100})
    ->Args({30, 1000})
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
