#include "app/Run.h"

#include <fmt/format.h>
#include <system_error>

#include "app/harness/ScriptParser.h"
#include "backend/headless/HeadlessClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace app {

namespace {

void Refuse(std::string_view message) {
    engine::log::Error("vantle: {}", message);
}

/// The folder a file is to be written into must exist already.
bool CanWriteInto(const std::filesystem::path& file, std::string_view option) {
    if (file.empty() || !file.has_filename()) {
        Refuse(fmt::format("{}: '{}' is not a file name", option, file.string()));
        return false;
    }
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        Refuse(fmt::format("{}: the folder '{}' does not exist", option, folder.string()));
        return false;
    }
    if (std::filesystem::is_directory(file, ec)) {
        Refuse(fmt::format("{}: '{}' is a folder", option, file.string()));
        return false;
    }
    return true;
}

bool PrepareDataDir(const std::filesystem::path& dir) {
    std::error_code ec;
    if (std::filesystem::exists(dir, ec)) {
        if (std::filesystem::is_directory(dir, ec)) return true;
        Refuse(fmt::format("--data-dir: '{}' is not a folder", dir.string()));
        return false;
    }
    if (!std::filesystem::create_directories(dir, ec) || ec) {
        Refuse(fmt::format("--data-dir: cannot create '{}': {}", dir.string(), ec.message()));
        return false;
    }
    return true;
}

std::string RecordHeader(const Options& o, const ScreenSize& size) {
    std::string replay =
        fmt::format("vantle --headless --seed {} --size {}x{}", o.seed, size.width, size.height);
    return fmt::format(
        "Input recorded by vantle {}; the run's command line:\n  vantle {}\n"
        "Replay it with:\n  {} --script THIS_FILE",
        VANTLE_VERSION, fmt::join(o.arguments, " "), replay);
}

}  // namespace

int Run(const Options& options) {
    return Run(options, DefaultAppHooks());
}

int Run(const Options& options, const AppHooks& hooks) {
    engine::log::SetVerbose(options.verbose);
    if (options.tool) {
        int code = 2;
        engine::CallSafely(options.tool->command.flag, [&] {
            code = options.tool->command.run(options.tool->arguments, options);
        });
        return code;
    }
    return RunGame(options, hooks);
}

int RunGame(const Options& o, const AppHooks& hooks) {
    // Everything that can be checked before the engine starts is, so a bad run
    // ends at once with 2 and leaves no half-written files behind.
    harness::Script script;
    if (o.script) {
        harness::ScriptParseResult parsed = harness::LoadScript(*o.script);
        if (!parsed.Ok()) {
            for (const auto& error : parsed.errors)
                engine::log::Error(harness::FormatScriptError(o.script->string(), error));
            Refuse(fmt::format("the script '{}' has {} bad line{}; nothing was run",
                               o.script->string(), parsed.errors.size(),
                               parsed.errors.size() == 1 ? "" : "s"));
            return 2;
        }
        script = std::move(parsed.script);
    }
    if (!o.headless && !hooks.runWindow) {
        Refuse("the window is not available in this build yet; run with --headless");
        return 2;
    }
    if (o.headless && !o.frames && !script.HasQuit()) {
        Refuse("--headless needs --frames N or a script with a quit command, or it never ends");
        return 2;
    }
    if (o.dumpState && !CanWriteInto(*o.dumpState, "--dump-state")) return 2;
    if (o.record && !CanWriteInto(*o.record, "--record")) return 2;
    for (const auto& shot : o.screenshots)
        if (!CanWriteInto(shot.path, "--screenshot")) return 2;
    for (const auto& c : script.commands)
        if ((c.kind == harness::CommandKind::Dump || c.kind == harness::CommandKind::Screenshot) &&
            !CanWriteInto(c.text,
                          fmt::format("script line {}: {}", c.line, harness::CommandName(c.kind))))
            return 2;
    if (o.dataDir && !PrepareDataDir(*o.dataDir)) return 2;

    engine::Engine engine({o.seed});
    const ScreenSize size = o.size.value_or(ScreenSize{});
    engine.Service<engine::Screen>().Resize(size.width, size.height);
    if (hooks.setUpEngine) hooks.setUpEngine(engine, o);
    if (hooks.buildScene) hooks.buildScene(engine);
    engine.GetScene().Load();

    harness::SessionConfig config;
    config.frames = o.frames;
    config.screenshots = o.screenshots;
    config.dumpAtExit = o.dumpState;
    config.recordPath = o.record;
    config.recordHeader = RecordHeader(o, size);
    harness::SessionHooks sessionHooks;
    if (hooks.inputSink) sessionHooks.input = hooks.inputSink(engine);
    sessionHooks.screenshot = hooks.screenshot;
    sessionHooks.locateElement = hooks.locateElement;
    sessionHooks.dumpGui = hooks.dumpGui;
    sessionHooks.dumpBlocks = hooks.dumpBlocks;
    harness::RunSession session(engine, std::move(script), std::move(config),
                                std::move(sessionHooks));
    if (!session.Start()) return 2;

    if (o.headless) {
        while (!session.Finished()) {
            session.BeginFrame();
            engine.RunFrame(backend::headless::kFrameSeconds);
            session.EndFrame();
        }
    } else {
        const int code = hooks.runWindow(engine, o, session);
        const int finished = session.Finish();
        return code != 0 ? code : finished;
    }
    return session.Finish();
}

}  // namespace app
