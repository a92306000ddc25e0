// The roulette's cost per step with 100 splashes: the customise screen's slots
// repaint on every step, and a load re-synchronises the inventory. One
// iteration is ContentDataSync plus one highlight step, with 100 slot
// listeners on the two repaint events and the GUI's click blocker.
// Target: <= 0.2 ms per step.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "app/scene/gui/GuiRoot.h"
#include "content/ContentManager.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "meta/currency/CurrencyManager.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/save/ProjectSaveManager.h"
#include "services/EventManager.h"

namespace {

using ZUM::Inventory::ItemSets;
using ZUM::Managers::EventManager;
using ZUM::Managers::InventoryManager;

/// A content folder with `count` splashes, the first free.
std::filesystem::path ContentFolder(int count) {
    auto root =
        std::filesystem::temp_directory_path() / fmt::format("vantle_bench_inventory_{}", count);
    std::filesystem::create_directories(root / "Content");
    std::string list;
    for (int i = 0; i < count; ++i)
        list +=
            fmt::format(R"({}{{"id":"splash_{:03}","parts":{},"autounlock":{},"color":"#FF8800"}})",
                        i ? "," : "", i, 1 + i % 3, i == 0 ? "true" : "false");
    std::ofstream(root / "Content/InventoryContentData.json")
        << R"({"type":"InventoryContentData","splashes":[)" << list << "]}";
    return root;
}

void BM_SyncAndHighlightStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto folder = ContentFolder(count);
    engine::Engine e;
    e.Service<engine::Resources>().SetRoot(folder);
    engine::Scene& scene = e.GetScene();
    app::ui::BuildGuiRoot(scene);
    engine::GameObject& managers = scene.CreateObject("MainManager");
    scene.Load();
    managers.AddComponent<EventManager>();
    managers.AddComponent<ZUM::Managers::ProjectSaveManager>();  // no save folder: nothing written
    managers.AddComponent<ZUM::Managers::CurrencyManager>();
    auto& inventory = managers.AddComponent<InventoryManager>();

    // One slot per splash, each repainting when an event names it.
    std::size_t repaints = 0;
    std::vector<engine::ScopedConnection> slots;
    for (const auto& splash : inventory.Splashes()) {
        const std::string id = splash->id;
        for (const char* event : {"UnlockableModified", "UnlockableHighlighted"})
            slots.push_back(EventManager::Listen(event, [id, &repaints](const std::string& text) {
                if (text == id) ++repaints;
            }));
    }
    const std::vector<std::string> locked = inventory.GetItemsLocked(ItemSets::splashes);
    std::size_t position = 0;
    for (auto _ : state) {
        inventory.ContentDataSync();
        inventory.HighlightItem(locked[position]);
        position = (position + 1) % locked.size();
    }
    benchmark::DoNotOptimize(repaints);
    state.counters["locked"] = static_cast<double>(locked.size());
    ZUM::Managers::ContentManager::ForgetOpenedContent();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SyncAndHighlightStep)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
