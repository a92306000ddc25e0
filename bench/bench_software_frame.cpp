// What SDL's software renderer takes to draw a whole frame at the phone window's
// size (540 x 960): the framework sampler's main menu, the game's main menu and a
// round of the game with arrows in flight, built from the real scenes, assets and
// texts. Each measured iteration draws one frame and carries out every draw SDL
// queued (SceneRenderer::Flush); the game frame between two draws is not measured.
// BM_SoftwareFrameRoundStains/N is a round late in its life: N stains landed (made
// by the game's own burst, 3 to a burst, spread over the field) and all 30 arrows
// of the pool in flight (sent back to the ring before they reach the beam; stains
// that land all the same are taken away before the draw, so each case keeps N).
//
// Counters: draw_p50_ms / draw_p99_ms, wall time; draw_cpu_p50_ms / draw_cpu_p99_ms,
// the drawing thread's CPU time (what a busy machine's waits for a core leave out).
// Targets: p50 <= 8 ms; p99 <= 8 ms at 3,000
// stains.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/AppHooks.h"
#include "app/AppModules.h"
#include "app/scene/sampler/SamplerScene.h"
#include "app/scene/sampler/SamplerServices.h"
#include "content/TextSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiEventSystem.h"
#include "gameplay/ArrowBurst.h"
#include "gameplay/RoundEconomy.h"
#include "gameplay/spawner.h"
#include "gameplay/szczalka_scr.h"
#include "gui/GuiDependencies.h"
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
constexpr double FRAME = 1.0 / 60.0;
constexpr int WIDTH = 540, HEIGHT = 960;

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

constexpr float ARROW_RECALL = 2.6f;  // world units from the centre: short of the beam

// Keeps every pooled arrow in flight and away from the beam.
void KeepArrowsFlying() {
    for (auto& ref : Gameplay::spawner::szczalkaArray()) {
        engine::GameObject* arrow = ref.Get();
        if (!arrow) continue;
        const engine::Vec3 p = arrow->Position();
        if (arrow->ActiveSelf() && std::hypot(p.x, p.y) < ARROW_RECALL) arrow->SetActive(false);
        if (!arrow->ActiveSelf()) arrow->SetActive(true);  // launched from the ring
    }
}

// `count` stains from the game's own burst (3 a burst), spread like a long round's.
void LandStains(engine::Engine& engine, int count) {
    auto& pool = Gameplay::spawner::szczalkaArray();
    if (pool.empty() || !pool.front()) return;
    const auto* arrow = pool.front()->GetComponent<Gameplay::szczalka_scr>();
    if (!arrow || !arrow->sladPod) return;
    engine::GameObject& at = engine.GetScene().CreateObject("bench stain spot");
    const engine::Color colour = Gameplay::RoundEconomy::SelectedSplashColor();
    const int bursts = (count + Gameplay::ArrowBurst::STAINS_PER_BURST - 1) /
                       Gameplay::ArrowBurst::STAINS_PER_BURST;
    for (int i = 0; i < bursts; ++i) {
        const float a = static_cast<float>(i) * 2.399f;
        const float r = 0.8f + 2.2f * std::sqrt(static_cast<float>(i) / static_cast<float>(bursts));
        at.SetLocalPosition({r * std::cos(a), r * std::sin(a), 0});
        at.SetLocalRotation(static_cast<float>(i * 47 % 360));
        Gameplay::ArrowBurst::Burst(at, nullptr, arrow->sladPod.Get(), colour, true);
    }
    engine.GetScene().Destroy(at);
}

// Stains past the first `keep` (the newest) go.
void KeepStains(engine::Engine& engine, std::size_t keep) {
    const std::vector<engine::GameObject*> stains = engine.GetScene().FindAllWithTag("slad");
    for (std::size_t i = keep; i < stains.size(); ++i) engine.GetScene().Destroy(*stains[i]);
}

/// Draws a frame of `engine` per iteration, a game frame between draws; `stains` >= 0:
/// every arrow stays in flight and the field keeps that many stains.
void TimeDraws(benchmark::State& state, engine::Engine& engine, int stains = -1) {
    engine::SceneRenderer* renderer = engine::Graphics::Of(engine).Offscreen();
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    std::vector<double> draws, cpu;
    for (auto _ : state) {
        if (stains >= 0) KeepArrowsFlying();
        engine.RunFrame(FRAME);
        if (stains >= 0) KeepStains(engine, static_cast<std::size_t>(stains));
        const auto t0 = Clock::now();
        const double c0 = ThreadCpuSeconds();
        renderer->DrawFrame(engine);
        renderer->Flush();
        cpu.push_back(ThreadCpuSeconds() - c0);
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(seconds);
        draws.push_back(seconds);
    }
    state.counters["draw_p50_ms"] = Percentile(draws, 0.5) * 1e3;
    state.counters["draw_p99_ms"] = Percentile(draws, 0.99) * 1e3;
    state.counters["draw_cpu_p50_ms"] = Percentile(cpu, 0.5) * 1e3;
    state.counters["draw_cpu_p99_ms"] = Percentile(cpu, 0.99) * 1e3;
    state.counters["draw_calls"] = renderer->LastFrameStats().drawCalls;
}

void BM_SoftwareFrameSampler(benchmark::State& state) {
    engine::log::SetStderrEnabled(false);
    {
        engine::Engine engine;
        engine::InputSystem input{engine};
        engine::UiEventSystem events{engine};
        engine.Service<engine::Screen>().Resize(WIDTH, HEIGHT);
        engine.Service<engine::Resources>().SetRoot(VANTLE_ASSET_DIR);
        ZUM::Content::SetUpText(engine);
        Gui::GuiDependencies::Install(engine, std::make_unique<app::sampler::SamplerServices>());
        app::sampler::BuildSamplerScene(engine);
        engine.GetScene().Load();
        for (int i = 0; i < 120; ++i) engine.RunFrame(FRAME);
        TimeDraws(state, engine);
    }
    engine::log::SetStderrEnabled(true);
}
BENCHMARK(BM_SoftwareFrameSampler)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

/// The game's scene with its first start done; `round` grabs the beam and plays on;
/// `stains` >= 0: that many stains land and every arrow of the pool stays in flight.
void GameFrames(benchmark::State& state, bool round, int stains = -1) {
    engine::log::SetStderrEnabled(false);
    char pattern[] = "/tmp/vantle-bench-software-XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(pattern);
    {
        engine::Engine engine;
        app::Options options;
        options.headless = true;
        options.dataDir = folder;
        const app::AppHooks hooks = app::DefaultAppHooks();
        hooks.setUpEngine(engine, options);
        engine.Service<engine::Screen>().Resize(WIDTH, HEIGHT);
        ZUM::PrefsWrapper::SetInt("isFirstTime", 0);
        hooks.buildScene(engine);
        engine.GetScene().Load();
        engine.RunFrame(FRAME);
        engine.RunFrame(FRAME);
        dynamic_cast<Gui::PrivacyPolicyPopup*>(
            Gui::GuiManager::Instance()->GetPopup("PrivacyPolicy"))
            ->AcceptPrivacyPolicy();
        for (int i = 0; i < 120; ++i) engine.RunFrame(FRAME);
        if (round) {
            // The finger takes the beam (it lies across the centre) and turns it slowly.
            engine::InputEvent down;
            down.type = engine::InputEvent::Type::TouchDown;
            down.position = {400, 480};
            engine.Service<app::AppModules>().input->Push(down);
            for (int i = 0; i < 120; ++i) engine.RunFrame(FRAME);
        }
        if (stains >= 0) {
            KeepStains(engine, 0);
            LandStains(engine, stains);
            // Every arrow in flight, and the stains drawn into the layer once, unmeasured.
            for (int i = 0; i < 60; ++i) {
                KeepArrowsFlying();
                engine.RunFrame(FRAME);
                KeepStains(engine, static_cast<std::size_t>(stains));
            }
            engine::Graphics::Of(engine).Offscreen()->DrawFrame(engine);
        }
        TimeDraws(state, engine, stains);
        if (stains >= 0) {
            state.counters["stains"] =
                static_cast<double>(engine.GetScene().FindAllWithTag("slad").size());
            state.counters["arrows_in_flight"] = Gameplay::spawner::ActiveArrows();
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    engine::log::SetStderrEnabled(true);
}

void BM_SoftwareFrameGameMenu(benchmark::State& state) {
    GameFrames(state, false);
}
BENCHMARK(BM_SoftwareFrameGameMenu)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

void BM_SoftwareFrameGameRound(benchmark::State& state) {
    GameFrames(state, true);
}
BENCHMARK(BM_SoftwareFrameGameRound)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

void BM_SoftwareFrameRoundStains(benchmark::State& state) {
    GameFrames(state, true, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SoftwareFrameRoundStains)
    ->Arg(0)
    ->Arg(300)
    ->Arg(3000)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
