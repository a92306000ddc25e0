// Cost of one analytics event, which the game sends from the hit rule (a
// bonus every sixth hit) and every screen change: the schema check and the
// parameter fill alone, and the whole path into the local SDK record (one line
// appended to analytics.jsonl). Target: well under 1 ms per event either way,
// so that a burst of events never costs a frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "engine/resources/Resources.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventAnalyticsSdkWrapper.h"

namespace {

using ZUM::Managers::AnalyticsManager;

struct Counting : ZUM::Services::Analytics::AnalyticsSdkWrapperBase {
    std::size_t events = 0;
    void LogEvent(const std::string&, const engine::sdk::SdkParameters* pams) override {
        events += pams ? pams->size() : 0;
    }
};

struct Setup {
    std::filesystem::path folder;
    engine::Engine engine;
    AnalyticsManager* manager = nullptr;

    Setup() {
        engine::log::SetStderrEnabled(false);
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vantle-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        engine.Service<engine::AppFolders>().SetDataDir(folder);
        engine.Service<engine::Resources>().SetRoot(std::filesystem::path(VANTLE_ASSET_DIR));
        manager = &engine.GetScene().CreateObject("analytics").AddComponent<AnalyticsManager>();
        engine.GetScene().Load();
        manager->SetCurrentParamValueFunc([](const std::string&) { return std::string("12345"); });
    }
    ~Setup() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        engine::log::SetStderrEnabled(true);
    }
};

void BM_LogEventValidateAndFill(benchmark::State& state) {
    Setup s;
    auto counting = std::make_unique<Counting>();
    Counting& c = *counting;
    s.manager->AddAnalyticsSDK(std::move(counting));
    for (auto _ : state) AnalyticsManager::LogEvent("ev_death");
    benchmark::DoNotOptimize(c.events);
}
BENCHMARK(BM_LogEventValidateAndFill)->Unit(benchmark::kMicrosecond);

void BM_LogEventIntoTheLocalRecord(benchmark::State& state) {
    Setup s;
    s.manager->AddAnalyticsSDK(
        std::make_unique<ZUM::Services::Analytics::EventAnalyticsSdkWrapper>());
    for (auto _ : state)
        AnalyticsManager::LogEvent("ev_interstitial_show", "placementAd", "youLose");
}
BENCHMARK(BM_LogEventIntoTheLocalRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
