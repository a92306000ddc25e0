// Cost of one frame of a pulsing glow on "NEW BEST!" at 104 pixels, the way a
// glow effect (GlowBlinker) drives it:
//   - a plain text whose underlay alpha changes: its letters are drawn again
//     every frame, and a thicker underlay costs more;
//   - the sampler's SoftGlowText with four glow layers: the alpha goes to the
//     halo's alpha group, so the layers stay as drawn.
// Target for the soft glow: a few microseconds, nothing like a text drawing.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/scene/sampler/SoftGlowText.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/CanvasGroup.h"

namespace {

struct GlowScene {
    engine::Engine engine;
    engine::GameObject& object = engine.GetScene().CreateObject("glow");
    app::sampler::SoftGlowText& glow = object.AddComponent<app::sampler::SoftGlowText>();

    explicit GlowScene(int layers) {
        engine.Service<engine::Resources>().SetRoot(VANTLE_ASSET_DIR);
        engine::text::FontLibrary::Of(engine).AddSearchFolder(VANTLE_ASSET_DIR "/fonts");
        auto& halo = engine.GetScene().CreateObject("halo", &object);
        glow.halo = &halo.AddComponent<engine::CanvasGroup>();
        for (int i = 0; i < layers; ++i) {
            auto& text = engine.GetScene()
                             .CreateObject("layer" + std::to_string(i), &halo)
                             .AddComponent<engine::text::TextRenderer>();
            text.SetFontSize(104);
            text.SetText("NEW BEST!");
            text.SetSharedMaterial(std::make_shared<engine::text::TextMaterial>());
            text.SharedMaterial()->hideFace = true;
            text.SharedMaterial()->underlayDilate = 0.04f * static_cast<float>(i + 1);
            glow.layers.emplace_back(&text);
            glow.weights.push_back(1.0f / static_cast<float>(i + 1));
        }
        engine.GetScene().Load();
    }
};

std::uint8_t NextAlpha(std::uint8_t alpha) {
    return static_cast<std::uint8_t>(alpha >= 230 ? 30 : alpha + 5);
}

void BM_UnderlayAlphaPulseFrame(benchmark::State& state) {
    GlowScene s(1);
    engine::text::TextRenderer& text = *s.glow.layers.front();
    std::uint8_t alpha = 30;
    for (auto _ : state) {
        alpha = NextAlpha(alpha);
        text.SharedMaterial()->underlayColor.a = alpha / 255.0f;
        benchmark::DoNotOptimize(text.Rendered().rendered);
    }
}
BENCHMARK(BM_UnderlayAlphaPulseFrame)->Unit(benchmark::kMillisecond);

void BM_SoftGlowPulseFrame(benchmark::State& state) {
    GlowScene s(4);
    std::uint8_t alpha = 30;
    for (auto _ : state) {
        alpha = NextAlpha(alpha);
        s.glow.SetUnderlayColor32({255, 204, 64, alpha});
        for (auto& layer : s.glow.layers) benchmark::DoNotOptimize(layer->Rendered().rendered);
    }
}
BENCHMARK(BM_SoftGlowPulseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
