#include "app/Run.h"

#include <fmt/format.h>
#include <unistd.h>
#if defined(__linux__)
#include <malloc.h>
#endif
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayReport.h"
#include "app/harness/ScriptParser.h"
#include "backend/headless/HeadlessClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Screen.h"
#include "engine/platform/StopSignal.h"
#include "services/ArrayPrefs.h"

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

/// The report's own data folder: fresh, so no earlier progress colours its figures.
std::optional<std::filesystem::path> FreshDataDir() {
    std::error_code ec;
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / "vantle-report-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) return std::nullopt;
    return std::filesystem::path(pattern);
}

/// Every mode opens once the best scores add up to the last milestone: the report's
/// folder starts with that sum in the table's slot that belongs to no mode, so each
/// mode's own best still starts at zero.
void UnlockEveryMode() {
    constexpr std::int32_t LAST_MILESTONE = 150;
    ZUM::ArrayPrefs::SetIntArray("highscores", {LAST_MILESTONE, 0, 0, 0, 0, 0});
}

/// The process's resident memory (Linux), 0 where it cannot be read.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// Kilobytes the allocator has handed out and not had back (glibc); 0 where it cannot tell.
long HeapInUseKilobytes() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    return static_cast<long>(mallinfo2().uordblks / 1024);
#else
    return 0;
#endif
}

/// Resident memory after the allocator has given its free pages back, so that the figure
/// follows what is in use rather than what a burst of allocations once reserved.
long TrimmedResidentKilobytes() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    return ResidentKilobytes();
}

/// Replaces `file` whole, as the dump is (a FIFO nobody reads is refused, never waited on).
bool WriteText(const std::filesystem::path& file, const std::string& text) {
    const engine::WriteResult written = engine::WriteFileAtomically(file, text);
    if (!written) engine::log::Error("{}", written.error);
    return static_cast<bool>(written);
}

/// The file's whole text; none when it does not exist (or cannot be read).
std::optional<std::string> ReadTextIfAny(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// A report goes into a new file or into the marked section of an existing one; a file
/// of other text is refused before the hour of play, so it is never overwritten.
bool ReportFileTakesTheReport(const std::filesystem::path& file) {
    if (autoplay::HasReportSection(ReadTextIfAny(file))) return true;
    Refuse(fmt::format(
        "--autoplay-report: '{}' has no generated section; add the two marker lines where the "
        "report goes (\"{}\" and \"{}\") or name a new file",
        file.string(), autoplay::kReportBegins, autoplay::kReportEnds));
    return false;
}

std::string FormatWallTime(double seconds) {
    const int whole = static_cast<int>(std::lround(seconds));
    return whole >= 60 ? fmt::format("{} min {} s", whole / 60, whole % 60)
                       : fmt::format("{} s", whole);
}

/// The script of --script, read and parsed (an empty one without --script); none, once
/// its bad lines are logged, when it cannot be run.
std::optional<harness::Script> LoadRunScript(const Options& o) {
    if (!o.script) return harness::Script{};
    harness::ScriptParseResult parsed = harness::LoadScript(*o.script);
    if (!parsed.Ok()) {
        for (const auto& error : parsed.errors)
            engine::log::Error(harness::FormatScriptError(o.script->string(), error));
        Refuse(fmt::format("the script '{}' has {} bad line{}; nothing was run", o.script->string(),
                           parsed.errors.size(), parsed.errors.size() == 1 ? "" : "s"));
        return std::nullopt;
    }
    return std::move(parsed.script);
}

/// The options that only work together are given together, and a headless run has an end.
bool OptionsFitTogether(const Options& o, const AppHooks& hooks, const harness::Script& script) {
    if (!o.headless && !hooks.runWindow) {
        Refuse("the window is not available in this build yet; run with --headless");
        return false;
    }
    const bool autoplay = o.autoplay || o.autoplayReport;
    if (o.rounds && !autoplay) {
        Refuse("--rounds counts the bot's rounds: give --autoplay MODE or --autoplay-report FILE");
        return false;
    }
    if (o.autoplayReport && !o.rounds) {
        Refuse("--autoplay-report needs --rounds N (rounds per mode)");
        return false;
    }
    if (o.headless && !o.frames && !script.HasQuit() && !(autoplay && o.rounds)) {
        Refuse(
            "--headless needs --frames N or a script with a quit command (or --autoplay with "
            "--rounds N), or it never ends");
        return false;
    }
    return true;
}

/// Every file the run is to write (the report, the dump, the recording, the screenshots,
/// and the script's own dumps and screenshots) can be written where it is named.
bool OutputsCanBeWritten(const Options& o, const harness::Script& script) {
    if (o.autoplayReport && (!CanWriteInto(*o.autoplayReport, "--autoplay-report") ||
                             !ReportFileTakesTheReport(*o.autoplayReport)))
        return false;
    if (o.dumpState && !CanWriteInto(*o.dumpState, "--dump-state")) return false;
    if (o.record && !CanWriteInto(*o.record, "--record")) return false;
    for (const auto& shot : o.screenshots)
        if (!CanWriteInto(shot.path, "--screenshot")) return false;
    for (const auto& c : script.commands)
        if ((c.kind == harness::CommandKind::Dump || c.kind == harness::CommandKind::Screenshot) &&
            !CanWriteInto(c.text,
                          fmt::format("script line {}: {}", c.line, harness::CommandName(c.kind))))
            return false;
    return true;
}

/// The data folder of an --autoplay-report run: the one given, which must be empty, or a
/// fresh one made for the run (`own` is then set: the run's end removes it).
bool ChooseReportDataDir(Options& run, bool& own) {
    if (run.dataDir) {
        std::error_code ec;
        if (!std::filesystem::is_empty(*run.dataDir, ec) || ec) {
            Refuse(fmt::format("--autoplay-report: the data folder '{}' must be empty",
                               run.dataDir->string()));
            return false;
        }
        return true;
    }
    own = true;
    run.dataDir = FreshDataDir();
    if (!run.dataDir) {
        Refuse("--autoplay-report: cannot make a fresh data folder");
        return false;
    }
    return true;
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

/// The engine's part of a run, once its options and script have been checked.
int RunEngine(const Options& o, const AppHooks& hooks, harness::Script script);

int RunGame(const Options& o, const AppHooks& hooks) {
    // Everything that can be checked before the engine starts is, so a bad run
    // ends at once with 2 and leaves no half-written files behind.
    std::optional<harness::Script> script = LoadRunScript(o);
    if (!script || !OptionsFitTogether(o, hooks, *script) || !OutputsCanBeWritten(o, *script))
        return 2;
    if (o.dataDir && !PrepareDataDir(*o.dataDir)) return 2;
    if (!o.headless && hooks.displayAvailable && !hooks.displayAvailable()) {
        engine::log::Error("no display: run with --headless");
        return 1;
    }
    Options run = o;
    bool ownFolder = false;
    if (o.autoplayReport && !ChooseReportDataDir(run, ownFolder)) return 2;
    const int code = RunEngine(run, hooks, std::move(*script));
    if (ownFolder && run.dataDir) {
        std::error_code ec;
        std::filesystem::remove_all(*run.dataDir, ec);
    }
    return code;
}

int RunEngine(const Options& o, const AppHooks& hooks, harness::Script script) {
    std::unique_ptr<autoplay::AutoplayBot> bot;
    if (o.autoplay || o.autoplayReport) {
        autoplay::AutoplayConfig config;
        config.modes = o.autoplay ? std::vector<int>{*o.autoplay} : std::vector<int>{1, 2, 3, 4, 5};
        config.rounds = o.rounds.value_or(0);
        config.reactionSeconds = o.botReactionSeconds;
        config.maxTurn = o.botMaxTurn;
        config.detours = o.botDetours;
        if (o.botDetours)
            config.onMenuVisit = [](engine::Engine& e, int visit) {
                std::size_t objects = 0;
                e.GetScene().ForEachObject(true, [&](engine::GameObject&) { ++objects; });
                const long heap = HeapInUseKilobytes();
                fmt::print("autoplay: menu visit {} objects {} rss-kb {} heap-kb {}\n", visit,
                           objects, TrimmedResidentKilobytes(), heap);
                std::fflush(stdout);
            };
        bot = std::make_unique<autoplay::AutoplayBot>(config);
    }

    engine::Engine engine({o.seed});
    ScreenSize size = o.size.value_or(ScreenSize{});
    if (!o.headless && hooks.runWindow && hooks.plannedWindowScreen)
        if (const auto planned = hooks.plannedWindowScreen(o)) size = *planned;
    engine.Service<engine::Screen>().Resize(size.width, size.height);
    if (hooks.setUpEngine) hooks.setUpEngine(engine, o);
    if (o.autoplayReport || o.unlockModes) UnlockEveryMode();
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
    sessionHooks.afterFrame = hooks.afterFrame;
    if (bot)
        sessionHooks.driver = [&bot](engine::Engine& e, const auto& deliver) {
            bot->BeforeFrame(e, deliver);
        };
    harness::RunSession session(engine, std::move(script), std::move(config),
                                std::move(sessionHooks));
    if (!session.Start()) return 2;

    int code = 0;
    const auto wallStart = std::chrono::steady_clock::now();
    const auto wallSeconds = [&wallStart] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    };
    if (o.headless) {
        std::size_t reported = 0;
        const std::size_t reportRounds = 5 * static_cast<std::size_t>(o.rounds.value_or(0));
        while (!session.Finished()) {
            session.BeginFrame();
            engine.RunFrame(backend::headless::kFrameSeconds);
            session.EndFrame();
            // A report plays for minutes: say how far it is after every round.
            if (o.autoplayReport && bot && bot->Results().size() > reported) {
                reported = bot->Results().size();
                const autoplay::RoundResult& r = bot->Results().back();
                fmt::print("report: round {} of {} (mode {}, score {}), {} so far\n", reported,
                           reportRounds, r.mode, r.score, FormatWallTime(wallSeconds()));
                std::fflush(stdout);
            }
        }
        code = session.Finish();
    } else {
        code = hooks.runWindow(engine, o, session);
        const int finished = session.Finish();
        if (code == 0) code = finished;
    }
    if (bot) {
        if (bot->Stuck() && code == 0) code = 1;  // its error line says where
        if (bot->LockedMode()) code = 2;          // it could not start its mode: it says why
        if (const auto& t = bot->TutorialRound())
            fmt::print(
                "autoplay: tutorial round, mode {} score {} hits {} coins {} seconds {:.2f}\n",
                t->mode, t->score, t->hits, t->coins, t->seconds);
        for (const autoplay::RoundResult& r : bot->Results())
            fmt::print("autoplay: mode {} score {} hits {} coins {} seconds {:.2f}\n", r.mode,
                       r.score, r.hits, r.coins, r.seconds);
        if (o.autoplayReport) {
            // The source the binary was built from is named by whoever ran the build
            // (tools/difficulty_report.sh sets it from git).
            const char* commit = std::getenv("VANTLE_SOURCE_COMMIT");
            const std::string about = fmt::format(
                "Made by vantle {} with `--headless --size {}x{} --seed {} --rounds {} "
                "--bot-reaction {} --bot-turn-speed {}`, on commit {}, in {} of wall time for "
                "{} rounds.",
                VANTLE_VERSION, size.width, size.height, o.seed, o.rounds.value_or(0),
                o.botReactionSeconds, o.botMaxTurn,
                commit && *commit ? commit : "(not recorded: set VANTLE_SOURCE_COMMIT)",
                FormatWallTime(wallSeconds()), bot->Results().size());
            const std::optional<std::string> text = autoplay::SpliceReport(
                ReadTextIfAny(*o.autoplayReport),
                autoplay::FormatReport(bot->Results(), {1, 2, 3, 4, 5}, about));
            if (!text || !WriteText(*o.autoplayReport, *text)) {
                engine::log::Error("--autoplay-report: cannot write '{}'",
                                   o.autoplayReport->string());
                if (code == 0) code = 1;
            }
        }
    }
    // Stopped by SIGTERM or SIGINT: everything a quit writes is written; say how it ended.
    return engine::stop_signal::ExitCode(code);
}

}  // namespace app
