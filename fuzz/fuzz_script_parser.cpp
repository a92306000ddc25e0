// Fuzzes the automation script parser: any bytes must parse or be refused without
// crashing, and every command it accepts must be written back (FormatCommand) as a
// line that reads as the same command, which is what record and replay rely on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/harness/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = app::harness::ParseScript(text);
    if (!result.Ok()) return 0;
    for (const auto& command : result.script.commands) {
        const auto again = app::harness::ParseScript(app::harness::FormatCommand(command));
        if (!again.Ok() || again.script.commands.size() != 1) std::abort();
        auto copy = again.script.commands[0];
        copy.line = command.line;
        if (!(copy == command)) std::abort();
    }
    return 0;
}
