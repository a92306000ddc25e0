/*
 * Collects the engine's clock, screen and scene objects into one JSON value, lets optional hooks
 * add blocks, then formats the value and writes it to a file. Building, formatting and writing are
 * separate steps, so the first two can be used without touching the disk. Output that can be
 * compared between runs rests on fixed key order and on passing floats through StableNumber.
 */
#include "app/harness/StateDump.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Screen.h"

namespace app::harness {

// With 4 decimals, 1.23456 scales to 12345.6, rounds to 12346 and gives 1.2346. A value of
// -0.00001 rounds to -0, which compares equal to 0.0 and so comes back as plain 0.
double StableNumber(double value) {
    if (!std::isfinite(value)) return 0.0;
    static const double scale = std::pow(10.0, DUMP_DECIMALS);
    const double rounded = std::round(value * scale) / scale;
    return rounded == 0.0 ? 0.0 : rounded;  // also turns -0 into 0
}

nlohmann::ordered_json BuildStateDump(engine::Engine& engine, const GuiDumpHook& gui,
                                      const DumpBlocks& blocks) {
    using nlohmann::ordered_json;
    const engine::TimeState& clock = engine.Clock();
    // ordered_json prints keys in insertion order, so the order of the assignments below is the
    // order in the file; moving one changes every dump.
    ordered_json dump;
    dump["frame"] = clock.frameCount;
    dump["time"] = StableNumber(clock.time);
    dump["unscaledTime"] = StableNumber(clock.unscaledTime);
    dump["timeScale"] = StableNumber(engine.Settings().timeScale);
    const engine::Screen& screen = engine.Service<engine::Screen>();
    dump["screen"] = ordered_json::array({screen.width, screen.height});
    dump["safeArea"] = ordered_json::array(
        {StableNumber(screen.safeArea.x), StableNumber(screen.safeArea.y),
         StableNumber(screen.safeArea.width), StableNumber(screen.safeArea.height)});

    ordered_json objects = ordered_json::array();
    engine.GetScene().ForEachObject(true, [&](engine::GameObject& o) {
        const engine::Vec3 p = o.Position();
        ordered_json entry;
        entry["path"] = o.Path();
        entry["name"] = o.Name();
        entry["tag"] = o.Tag();
        entry["active"] = o.ActiveInHierarchy();
        entry["position"] = ordered_json::array({StableNumber(p.x), StableNumber(p.y)});
        entry["rotation"] = StableNumber(o.Rotation());
        objects.push_back(std::move(entry));
    });
    dump["objects"] = std::move(objects);

    // An empty hook and a hook that returns nothing have the same effect: the key is absent rather
    // than null.
    if (gui) {
        if (auto block = gui(engine)) dump["gui"] = std::move(*block);
    }
    for (const DumpBlock& extra : blocks) {
        if (!extra.build) continue;
        // A key already in the dump is overwritten in its old place, so block keys must differ
        // from the built-in ones and from each other.
        if (auto block = extra.build(engine)) dump[extra.key] = std::move(*block);
    }
    return dump;
}

std::string FormatStateDump(const nlohmann::ordered_json& dump) {
    // Replace invalid UTF-8 in names instead of throwing: a dump must always be written.
    return dump.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

bool WriteStateDump(engine::Engine& engine, const std::filesystem::path& path,
                    const GuiDumpHook& gui, const DumpBlocks& blocks) {
    // The whole text is built before the file is touched, so an exception from a hook leaves an
    // existing dump as it was.
    const std::string text = FormatStateDump(BuildStateDump(engine, gui, blocks));
    if (const engine::WriteResult r = engine::WriteFileAtomically(path, text); !r) {
        engine::log::Error("state dump: cannot write '{}': {}", path.string(), r.error);
        return false;
    }
    return true;
}

}  // namespace app::harness
