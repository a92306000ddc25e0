// The physics benchmark scene through the engine: objects, Rigidbody2D and
// Collider components, the PhysicsWorld module; one 1/60 s frame per iteration.
// Compare with bench_physics_raw (same scene on Box2D alone).
#include <benchmark/benchmark.h>

#include "app/PhysicsBenchScene.h"
#include "engine/core/Log.h"

static void BM_EngineArrowFrame(benchmark::State& state) {
    app::EngineArrowScene scene(static_cast<int>(state.range(0)), 1);
    for (auto _ : state) scene.Step();
    state.counters["hits"] = static_cast<double>(scene.Hits());
}
BENCHMARK(BM_EngineArrowFrame)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
