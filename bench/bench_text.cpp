// Text costs: a cached label per frame (what every visible text pays), a label
// re-made after a change (what a score label pays on each hit), and the
// markup parser's throughput.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/InlineSprites.h"
#include "engine/text/RichTextParser.h"
#include "engine/text/TextRenderer.h"

namespace {

// The engine owns the scene and the label in it, so `text` is a borrowed pointer that is valid
// only while this struct lives. Each benchmark builds its own instance before its loop, which
// keeps font and sprite setup out of the timing.
struct TextScene {
    engine::Engine engine;
    engine::text::TextRenderer* text = nullptr;
    TextScene() {
        engine.Service<engine::Resources>().SetRoot(VANTLE_ASSET_DIR);
        engine::text::FontLibrary::Of(engine).AddSearchFolder(VANTLE_ASSET_DIR "/fonts");
        engine::text::InlineSprites::Of(engine).MapSheet("gc_gui", "sprites/coin");
        text = &engine.GetScene().CreateObject("label").AddComponent<engine::text::TextRenderer>();
        text->SetFontSize(48);
        text->Material().outlineWidth = 0.06f;
        text->SetText("<sprite=\"gc_gui\" index=0> 1250");
        engine.GetScene().Load();
    }
};

void BM_CachedLabelPerFrame(benchmark::State& state) {
    TextScene s;
    // This first call pays for making the label, so the loop times only the repeat calls on
    // unchanged text.
    s.text->Rendered();
    for (auto _ : state) benchmark::DoNotOptimize(s.text->Rendered().rendered);
}
BENCHMARK(BM_CachedLabelPerFrame);

void BM_LabelRemadeAfterChange(benchmark::State& state) {
    TextScene s;
    int score = 0;
    for (auto _ : state) {
        // The score goes up on each pass, so no text equals the one before it and an earlier
        // result can't be reused. Building the string is part of the measured time.
        s.text->SetText("<sprite=\"gc_gui\" index=0> " + std::to_string(++score));
        benchmark::DoNotOptimize(s.text->Rendered().rendered);
    }
}
BENCHMARK(BM_LabelRemadeAfterChange)->Unit(benchmark::kMicrosecond);

void BM_ParseMarkup(benchmark::State& state) {
    std::string markup;
    for (int i = 0; i < 100; ++i)
        markup += "<color=yellow>Best</color> run <sprite=\"gc_gui\" index=0> 12\n";
    // One pass parses the whole 6000-byte text: 100 lines of 60 bytes, line break included.
    for (auto _ : state) benchmark::DoNotOptimize(engine::text::ParseRichText(markup));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * markup.size()));
}
BENCHMARK(BM_ParseMarkup);

}  // namespace

BENCHMARK_MAIN();
