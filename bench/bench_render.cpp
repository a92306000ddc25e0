// Drawing cost with the software renderer at the default window's screen size
// (540x960): a full frame of N sprites (the playfield holds a few hundred
// arrows, stains and UI pieces), bursts of particles, and a screenshot.
// Target: a 300-sprite frame well under a 60 Hz frame (16 ms) on one core.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Fills the scene, loads it and runs one frame before returning, so first-frame work stays out of
// the callers' timed loops.
void BuildScene(engine::Engine& e, int sprites, int bursts) {
    e.Service<engine::Screen>().Resize(540, 960);
    auto& cam = e.GetScene().CreateObject("cam");
    cam.SetTag("MainCamera");
    cam.SetLocalPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>();
    auto image = std::make_shared<engine::Image>(64, 16);
    image->Fill({230, 230, 230, 255});
    // One sprite is shared by all the renderers, so its image is made only once.
    auto sprite = engine::Sprite::FromImage(image, 64);
    for (int i = 0; i < sprites; ++i) {
        auto& o = e.GetScene().CreateObject("arrow");
        // The grid spans x -5 to 5 and y -8 to 8: sprite 200 lands at (-3, 5). As 11 and 17 share
        // no factor, positions repeat only after 187 sprites; beyond that sprites overlap, at
        // another angle.
        o.SetLocalPosition(
            {static_cast<float>(i % 11) - 5.0f, static_cast<float>(i % 17) - 8.0f, 0});
        o.SetLocalRotation(static_cast<float>(i * 37 % 360));
        auto& r = o.AddComponent<engine::SpriteRenderer>(sprite);
        // Orders 0, 1, 2 alternate from sprite to sprite, so drawing order differs from creation
        // order.
        r.SetSortingOrder(i % 3);
        // An alpha below 1 makes the sprites translucent, so what lies beneath shows through.
        r.SetColor({1, 1, 1, 0.9f});
    }
    for (int i = 0; i < bursts; ++i) {
        auto& o = e.GetScene().CreateObject("burst");
        o.SetLocalPosition({static_cast<float>(i % 5) - 2.0f, static_cast<float>(i % 7) - 3.0f, 0});
        auto& b = o.AddComponent<engine::ParticleBurst>();
        // A long lifetime keeps the particles from expiring before they are drawn.
        b.SetLifetime(1000);
    }
    e.GetScene().Load();
    e.RunFrame(1.0 / 60);
}

void BM_DrawFrameSprites(benchmark::State& state) {
    engine::Engine e;
    BuildScene(e, static_cast<int>(state.range(0)), 0);
    engine::SceneRenderer* r = engine::Graphics::Of(e).Offscreen();
    // Only drawing is repeated. RunFrame is not called here, so the scene does not advance between
    // iterations.
    for (auto _ : state) r->DrawFrame(e);
    // This is the count from the last frame drawn, not a sum over iterations.
    state.counters["drawCalls"] = r->LastFrameStats().drawCalls;
}
BENCHMARK(BM_DrawFrameSprites)->Arg(50)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_DrawFrameBursts(benchmark::State& state) {
    engine::Engine e;
    BuildScene(e, 0, static_cast<int>(state.range(0)));
    engine::SceneRenderer* r = engine::Graphics::Of(e).Offscreen();
    for (auto _ : state) r->DrawFrame(e);
}
BENCHMARK(BM_DrawFrameBursts)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

void BM_CaptureScreen(benchmark::State& state) {
    engine::Engine e;
    BuildScene(e, 300, 5);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Graphics::Of(e).CaptureScreen());
}
BENCHMARK(BM_CaptureScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
