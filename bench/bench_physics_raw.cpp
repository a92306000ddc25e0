// Raw Box2D: N arrow-like dynamic bodies flying at a spinning kinematic beam,
// with no engine around them (the baseline for bench_physics_engine).
#include <benchmark/benchmark.h>

#include "app/PhysicsBenchScene.h"

static void BM_RawArrowStep(benchmark::State& state) {
    app::RawArrowScene scene(static_cast<int>(state.range(0)), 1);
    for (auto _ : state) scene.Step();
    state.counters["hits"] = static_cast<double>(scene.Hits());
}
BENCHMARK(BM_RawArrowStep)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
