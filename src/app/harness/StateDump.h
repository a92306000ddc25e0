// The state dump: a JSON picture of the running game for tests and replays.
//
//   { "frame", "time", "unscaledTime", "timeScale",
//     "screen": [w, h],
//     "objects": [ { "path", "name", "tag", "active", "position": [x, y], "rotation" } ... ],
//     "gui": { ... }   (only when a GUI dump hook is given),
//     further blocks by key (each only when its hook gives one: "game", the round, see
//     app/GameDump.h; "ads") }
//
// Objects are every live scene object (inactive ones too, templates not),
// depth-first in child order. Keys keep this order. Every float is rounded to
// DUMP_DECIMALS decimals (and -0 written as 0) before it is printed, so the
// same seed and script give the same bytes on every platform and build.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app::harness {

inline constexpr int DUMP_DECIMALS = 4;

/// Gives one block of the dump (the "gui" block: screen, popup, dialog, elements; the
/// "game" block: the round); nothing leaves the block out.
using DumpBlockHook = std::function<std::optional<nlohmann::ordered_json>(engine::Engine&)>;
using GuiDumpHook = DumpBlockHook;

/// A further block of the dump, after "gui", under `key`; nothing from `build` leaves it out.
struct DumpBlock {
    std::string key;
    GuiDumpHook build;
};
using DumpBlocks = std::vector<DumpBlock>;

/// `value` rounded to DUMP_DECIMALS decimals, with -0 turned into 0 and
/// non-finite values into 0 (JSON has no NaN).
double StableNumber(double value);

nlohmann::ordered_json BuildStateDump(engine::Engine& engine, const GuiDumpHook& gui = {},
                                      const DumpBlocks& blocks = {});

/// The dump as text: two-space indented, '\n' line ends, ending with a newline.
std::string FormatStateDump(const nlohmann::ordered_json& dump);

/// Writes the dump durably (engine/platform/AtomicFile.h), so a reader never sees
/// half a file; a device or FIFO (/dev/stdout) is written into. Returns false (and
/// logs why) when it cannot be written.
bool WriteStateDump(engine::Engine& engine, const std::filesystem::path& path,
                    const GuiDumpHook& gui = {}, const DumpBlocks& blocks = {});

}  // namespace app::harness
