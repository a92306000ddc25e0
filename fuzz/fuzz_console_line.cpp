// Lines typed into the developer console are outside input: any bytes must
// split into a command word and a value that put back together give the line,
// and running them through the console must never apply markup (no colour run
// and no sprite sheet named by the line) or grow the kept log past its limit.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/RichTextParser.h"
#include "services/console/ConsoleLine.h"
#include "services/console/ConsoleManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ZUM::Managers::ConsoleManager;
    engine::log::SetStderrEnabled(false);
    const std::string text(reinterpret_cast<const char*>(data), size);

    const ZUM::Managers::ConsoleLine line = ZUM::Managers::ParseConsoleLine(text);
    if (line.line != text || line.command.find(' ') != std::string::npos) __builtin_trap();
    if ((line.argument ? line.command + " " + *line.argument : line.command) != text)
        __builtin_trap();

    // Shown literally: escaped text reads back as itself, in plain runs only.
    const auto runs = engine::text::ParseRichText(engine::text::EscapeMarkup(text));
    for (const auto& run : runs)
        if (run.kind == engine::text::RichRun::Kind::Sprite || run.color) __builtin_trap();
    if (text.find_first_of("\r\n") == std::string::npos && engine::text::PlainText(runs) != text)
        __builtin_trap();

    // Through the console itself (one engine for the whole run).
    static engine::Engine engine;
    static ConsoleManager* console = [] {
        auto& c = engine.GetScene().CreateObject("Managers").AddComponent<ConsoleManager>();
        engine.GetScene().Load();
        c.InitCommands();
        return &c;
    }();
    console->ApplyLine(text);
    if (console->LogLines().size() > static_cast<std::size_t>(ConsoleManager::CONSOLE_LOG_LIMIT))
        __builtin_trap();
    for (const auto& kept : {console->LogLines().back()})
        for (const auto& run : engine::text::ParseRichText(kept))
            if (run.kind == engine::text::RichRun::Kind::Sprite) __builtin_trap();
    return 0;
}
