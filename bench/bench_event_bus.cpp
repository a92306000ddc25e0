// Event bus costs: one GUI event published to N string listeners (the score
// label path, every hit), and a listener's subscribe/unsubscribe pair (screens
// opening and closing). Targets: <= 50 ns per listener per publish, <= 1 us
// per activate/deactivate pair.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "services/EventManager.h"
#include "services/StringGuiEventListener.h"

namespace {

using ZUM::Managers::EventManager;

void BM_GuiPublish(benchmark::State& state) {
    engine::Engine e;
    e.GetScene().CreateObject("EventManager").AddComponent<EventManager>();
    std::size_t received = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto& l = e.GetScene().CreateObject("label").AddComponent<StringGuiEventListener>();
        l.updateEventName = "ScoreUpdate";
        l.guiEvent.Add([&received](const std::string& s) { received += s.size(); });
    }
    e.GetScene().Load();
    const std::string payload = "123";
    for (auto _ : state) EventManager::TriggerGuiEvent("ScoreUpdate", payload);
    benchmark::DoNotOptimize(received);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GuiPublish)->Arg(1)->Arg(10)->Arg(100);

void BM_ListenerToggle(benchmark::State& state) {
    engine::Engine e;
    e.GetScene().CreateObject("EventManager").AddComponent<EventManager>();
    // Other listeners on the same channel, so removal has a list to search.
    for (int i = 0; i < 20; ++i)
        e.GetScene().CreateObject("other").AddComponent<StringGuiEventListener>().updateEventName =
            "ScoreUpdate";
    auto& l = e.GetScene().CreateObject("label").AddComponent<StringGuiEventListener>();
    l.updateEventName = "ScoreUpdate";
    e.GetScene().Load();
    for (auto _ : state) {
        l.SetEnabled(false);
        l.SetEnabled(true);
    }
    state.counters["listeners"] =
        static_cast<double>(EventManager::GuiListenerCount("ScoreUpdate"));
}
BENCHMARK(BM_ListenerToggle);

}  // namespace

BENCHMARK_MAIN();
