// What SDL's software renderer takes to draw a whole frame at the phone window's
// size (540 x 960): the framework sampler's main menu, the game's main menu and a
// round of the game with arrows in flight, built from the real scenes, assets and
// texts. Each measured iteration draws one frame and carries out every draw SDL
// queued (SceneRenderer::Flush); the game frame between two draws is not measured.
//
// Counters: draw_p50_ms / draw_p99_ms. Target: p50 <= 8 ms.
#include <benchmark/benchmark.h>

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
#include "gui/GuiDependencies.h"
#include "gui/GuiManager.h"
#include "gui/PrivacyPolicyPopup.h"
#include "services/PrefsWrapper.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double FRAME = 1.0 / 60.0;
constexpr int WIDTH = 540, HEIGHT = 960;

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

/// Draws a frame of `engine` per iteration, a game frame between draws.
void TimeDraws(benchmark::State& state, engine::Engine& engine) {
    engine::SceneRenderer* renderer = engine::Graphics::Of(engine).Offscreen();
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    std::vector<double> draws;
    for (auto _ : state) {
        engine.RunFrame(FRAME);
        const auto t0 = Clock::now();
        renderer->DrawFrame(engine);
        renderer->Flush();
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(seconds);
        draws.push_back(seconds);
    }
    state.counters["draw_p50_ms"] = Percentile(draws, 0.5) * 1e3;
    state.counters["draw_p99_ms"] = Percentile(draws, 0.99) * 1e3;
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

/// The game's scene with its first start done; `round` grabs the beam and plays on.
void GameFrames(benchmark::State& state, bool round) {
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
        TimeDraws(state, engine);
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

}  // namespace

BENCHMARK_MAIN();
