// Frame-loop overhead: 1,000 objects with 3 components each (empty hooks), and
// 10,000 live routines resumed every frame. Targets: <= 50 us and <= 1 ms per frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

// Its hooks do next to nothing, so the time measured is the engine's dispatch.
class Empty : public engine::Component {
    VANTLE_COMPONENT(Empty)
  public:
    int frames = 0;
    void OnFrame() override { ++frames; }
    void OnPhysicsStep() override {}
};

void BM_FrameLoop1000x3(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < 1000; ++i) {
        auto& o = e.GetScene().CreateObject("o");
        for (int k = 0; k < 3; ++k) o.AddComponent<Empty>();
    }
    e.GetScene().Load();
    // The frame length is passed in, so each iteration asks for the same 1/60 s step however long
    // the last one took.
    for (auto _ : state) e.RunFrame(1.0 / 60);
    state.counters["components"] = static_cast<double>(e.ActiveComponentCount());
}
BENCHMARK(BM_FrameLoop1000x3)->Unit(benchmark::kMicrosecond);

// The loop never returns, so a started routine stays live and waits for the next frame again after
// each resume.
engine::Routine Forever() {
    for (;;) co_await engine::NextFrame{};
}

void BM_Routines10000(benchmark::State& state) {
    engine::Engine e;
    auto& host = e.GetScene().CreateObject("host").AddComponent<Empty>();
    e.GetScene().Load();
    for (int i = 0; i < 10000; ++i) host.StartRoutine(Forever());
    for (auto _ : state) e.RunFrame(1.0 / 60);
    state.counters["routines"] = static_cast<double>(e.Routines().LiveCount());
}
BENCHMARK(BM_Routines10000)->Unit(benchmark::kMicrosecond);

// At 1/60 s a frame, 0.25 s is about 15 frames. The routines all start together, so they fall due
// together: most frames only wait, and the reported mean spreads the occasional frame that resumes
// all 10,000.
engine::Routine Timed() {
    for (;;) co_await engine::WaitSeconds{0.25f};
}

void BM_TimedRoutines10000(benchmark::State& state) {
    engine::Engine e;
    auto& host = e.GetScene().CreateObject("host").AddComponent<Empty>();
    e.GetScene().Load();
    for (int i = 0; i < 10000; ++i) host.StartRoutine(Timed());
    for (auto _ : state) e.RunFrame(1.0 / 60);
}
BENCHMARK(BM_TimedRoutines10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
