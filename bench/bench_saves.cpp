// Save write and read for a realistic save of about 10 KB of JSON (the golden
// realistic.json: 24 achievements, 40 splashes, coins), with the whole path:
//   write: before-serialize + JSON text + AES + hash + durable write (temp file,
//          fsync, backup link, rename, folder fsync)
//   read:  size-limited read + hash + AES + JSON + after-deserialize
//   request: what the frame that asks for a save costs the main thread, with the
//          write on the save writer's thread
// Each benchmark reports p50/p99 per operation (microseconds) as counters.
// Run on the data disk (the default temporary folder) and on /dev/shm, where
// fsync costs nothing, to tell the CPU work from the storage's flush latency.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/crypto/Pbkdf2.h"
#include "engine/json/FieldJson.h"
#include "engine/platform/ReadFile.h"
#include "meta/save/FullSave.h"
#include "saves/FileSerializer.h"
#include "saves/SaveCipherSettings.h"
#include "saves/SaveLocation.h"
#include "saves/SaveSystem.h"
#include "saves/SaveWriter.h"

namespace {

using namespace ZUM::Saves;

// The game's record tree, meta-game sub-records included.
using GameSave = FullSave;

const std::filesystem::path SOURCE = std::filesystem::path(VANTLE_ASSET_DIR).parent_path();

struct Setup {
    GameSave tree;
    Setup() {
        std::string error;
        auto s = SaveCipherSettings::FromFile(SOURCE / "assets/Config/save_cipher.json", &error);
        if (!s) std::abort();
        SaveCipherSettings::Install(*s);
        engine::ReadResult r =
            engine::ReadFileLimited(SOURCE / "tests/saves/golden/realistic.json", 1 << 20);
        if (r.status != engine::ReadStatus::Ok) std::abort();
        engine::json::FromJsonText(r.bytes, tree);
    }
};

Setup& S() {
    static Setup s;
    return s;
}

std::filesystem::path Folder(bool shm) {
    const std::filesystem::path base =
        shm ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    std::filesystem::path dir = base / ("vantle-bench-saves-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

/// Times each iteration of `op` and reports p50 / p99 in microseconds.
template <class Op>
void Timed(benchmark::State& state, Op&& op) {
    std::vector<double> micros;
    micros.reserve(100000);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        op();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

void BM_SaveWrite(benchmark::State& state) {
    const bool shm = state.range(0) == 1;
    if (shm && !std::filesystem::is_directory("/dev/shm")) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    const auto dir = Folder(shm);
    SaveLocation::SetPersistentDataFolder(dir);
    GameSave& tree = S().tree;
    std::size_t bytes = 0;
    Timed(state, [&] {
        tree.currencySave.Currency()[0].Value.AddValue(1);  // a change per save, as in play
        const std::string json = engine::json::ToJsonText(tree);
        FileSerializer("GAMESAVE.json", "").Write(json);
        bytes = json.size();
    });
    state.counters["json_bytes"] = static_cast<double>(bytes);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveWrite)->Arg(0)->Arg(1)->ArgName("shm")->Unit(benchmark::kMicrosecond);

// What the frame that asks for a save costs the main thread: the change, the JSON
// and handing it to the writer's thread (SaveManager's path); the durable write runs
// there. busy=0: the writer is idle at each request (it is waited for between
// requests, untimed), as in play (2-3 saves a round); busy=1: requests come back to
// back, so most find a write in flight and replace the text waiting behind it.
void BM_SaveRequestFrame(benchmark::State& state) {
    const bool shm = state.range(0) == 1;
    const bool busy = state.range(1) == 1;
    const auto dir = Folder(shm);
    SaveLocation::SetPersistentDataFolder(dir);
    SaveWriter::SetInBackground(true);
    GameSave& tree = S().tree;
    std::vector<double> micros;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        tree.currencySave.Currency()[0].Value.AddValue(1);
        auto [file, text] = SaveSystem<GameSave>::PrepareWrite(tree, "");
        SaveWriter::Shared().Submit(file, std::move(text));
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count());
        if (!busy) {
            state.PauseTiming();
            SaveWriter::Shared().Flush();
            state.ResumeTiming();
        }
    }
    SaveWriter::Shared().Flush();
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveRequestFrame)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->ArgNames({"shm", "busy"})
    ->Unit(benchmark::kMicrosecond);

void BM_SaveRead(benchmark::State& state) {
    const bool shm = state.range(0) == 1;
    const auto dir = Folder(shm);
    SaveLocation::SetPersistentDataFolder(dir);
    const std::string json = engine::json::ToJsonText(S().tree);
    FileSerializer("GAMESAVE.json", "").Write(json);
    Timed(state, [&] {
        GameSave loaded;
        engine::json::FromJsonText(FileSerializer("GAMESAVE.json", "").Read(), loaded);
        benchmark::DoNotOptimize(loaded.currencySave.Currency().size());
    });
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveRead)->Arg(0)->Arg(1)->ArgName("shm")->Unit(benchmark::kMicrosecond);

// The parts, for reference.
void BM_SaveJsonOnly(benchmark::State& state) {
    GameSave& tree = S().tree;
    Timed(state, [&] { benchmark::DoNotOptimize(engine::json::ToJsonText(tree)); });
}
BENCHMARK(BM_SaveJsonOnly)->Unit(benchmark::kMicrosecond);

void BM_SaveCipherOnly(benchmark::State& state) {
    const std::string json = engine::json::ToJsonText(S().tree);
    Timed(state, [&] { benchmark::DoNotOptimize(FileSerializer::PrepareText(json)); });
}
BENCHMARK(BM_SaveCipherOnly)->Unit(benchmark::kMicrosecond);

void BM_KeyDerivationUncached(benchmark::State& state) {
    S();
    Timed(state, [&] {
        benchmark::DoNotOptimize(engine::crypto::Pbkdf2HmacSha1(
            FileSerializer::GetHeaderName(), SaveCipherSettings::Current().salt, 1000, 16));
    });
}
BENCHMARK(BM_KeyDerivationUncached)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
