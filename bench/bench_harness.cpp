// Harness costs that long soak and replay runs pay: reading a long recorded script,
// and writing a state dump of a large scene.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "app/harness/ScriptParser.h"
#include "app/harness/StateDump.h"
#include "engine/core/Engine.h"

namespace {

void BM_ParseRecordedScript(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < state.range(0); ++i)
        text += fmt::format("at {} touch-move {} {} 0\n", i, 100.25f + static_cast<float>(i % 900),
                            1919.5f - static_cast<float>(i % 1500));
    for (auto _ : state) {
        auto result = app::harness::ParseScript(text);
        benchmark::DoNotOptimize(result.script.commands.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseRecordedScript)->Arg(10000);

void BM_StateDumpOfScene(benchmark::State& state) {
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    // One parent and three children make four objects, so an argument of 2000 gives 500 groups.
    // Keep the argument a multiple of four, because the item count below uses it as the number of
    // objects.
    for (int i = 0; i < state.range(0) / 4; ++i) {
        auto& parent = scene.CreateObject(fmt::format("szczalka(Clone)"));
        parent.SetLocalPosition({static_cast<float>(i) * 0.1f, 2.5f, 0});
        for (int k = 0; k < 3; ++k) scene.CreateObject(fmt::format("child{}", k), &parent);
    }
    scene.Load();
    for (auto _ : state) {
        // Collecting the state and formatting it as text are timed together.
        auto text = app::harness::FormatStateDump(app::harness::BuildStateDump(engine));
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StateDumpOfScene)->Arg(2000);

}  // namespace

BENCHMARK_MAIN();
