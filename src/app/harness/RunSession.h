// One run of the game as the harness drives it: the script's input and output
// commands, --screenshot requests, the frame limit, --record and --dump-state.
// The headless loop and the window loop both drive a run through it:
//
//   session.Start()                      once, after the scene is loaded (frame-0 outputs)
//   while (!session.Finished()) {
//       session.Deliver(event) ...       window loops: each platform input event
//       session.BeginFrame();            script input due before the coming frame
//       engine.RunFrame(dt);
//       session.EndFrame();              script outputs and quit for the frame just run
//   }
//   int code = session.Finish();         dump at exit, closes the record
//
// Every input event, from a window or the script, goes through Deliver: it is
// recorded and then handed to the input sink. Failures while running (a dump
// that cannot be written, a screenshot that cannot be taken, a tap on an
// element that does not exist) are logged and the run goes on; Finish then
// returns 1. Start returns false when the run cannot begin (exit 2).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/harness/InputRecorder.h"
#include "app/harness/Script.h"
#include "app/harness/StateDump.h"
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace engine {
class Engine;
}

namespace app::harness {

/// Where input events go (the engine's input state); tests pass a recording fake.
using InputSink = std::function<void(const engine::InputEvent&)>;
/// Writes a PNG of what the window would show now (software renderer, RGB24). False: failed.
using ScreenshotHook = std::function<bool(engine::Engine&, const std::string& path)>;
/// The centre of the named GUI element in screen pixels, or nothing when there is none.
using GuiElementLocator =
    std::function<std::optional<engine::Vec2>(engine::Engine&, std::string_view name)>;

/// Input made while running (the autoplay bot): called before each frame, after the
/// script's input, with the engine and the session's own Deliver.
using InputDriver =
    std::function<void(engine::Engine&, const std::function<void(const engine::InputEvent&)>&)>;

struct SessionHooks {
    InputSink input;                  // empty: events are recorded only
    ScreenshotHook screenshot;        // empty: screenshots are not available yet
    GuiElementLocator locateElement;  // empty: no GUI, every tap fails
    GuiDumpHook dumpGui;              // empty: dumps have no "gui" block
    DumpBlocks dumpBlocks;            // further blocks ("game", "ads")
    InputDriver driver;               // empty: the script's and the window's input only
    /// Called at the end of each frame, before its outputs (the start-up log of -v runs).
    std::function<void(engine::Engine&)> afterFrame;
};

struct ScreenshotRequest {
    std::uint64_t frame = 0;
    std::string path;
    bool operator==(const ScreenshotRequest&) const = default;
};

struct SessionConfig {
    std::optional<std::uint64_t> frames;         // stop after this many frames
    std::vector<ScreenshotRequest> screenshots;  // --screenshot FRAME:FILE
    std::optional<std::filesystem::path> dumpAtExit;
    std::optional<std::filesystem::path> recordPath;
    std::string recordHeader;  // comment lines at the top of the record
};

class RunSession {
  public:
    RunSession(engine::Engine& engine, Script script, SessionConfig config, SessionHooks hooks);
    ~RunSession();
    RunSession(const RunSession&) = delete;
    RunSession& operator=(const RunSession&) = delete;

    /// Opens the record, warns about commands that will never run, and runs the
    /// frame-0 outputs. False: the run cannot start (the reason is logged).
    bool Start();
    /// Records an input event and hands it to the game, before the coming frame.
    void Deliver(const engine::InputEvent& event);
    /// Hands over the script input due before the coming frame.
    void BeginFrame();
    /// Runs the script outputs of the frame just run; notes quit and the frame limit.
    void EndFrame();
    /// True once the frame limit is reached, a quit command ran, or the game asked to quit.
    bool Finished() const;
    /// Writes the dump at exit and closes the record. Returns the exit code: 0, or 1
    /// when anything failed during the run. Call once.
    int Finish();

    /// The frame that runs next (the first is 1).
    std::uint64_t NextFrame() const;
    int Failures() const { return failures_; }

  private:
    void RunOutputs(std::uint64_t frame);
    void RunInputCommand(const ScriptCommand& command);
    void Fail(std::string_view message);

    engine::Engine& engine_;
    Script script_;
    SessionConfig config_;
    SessionHooks hooks_;
    std::unique_ptr<InputRecorder> recorder_;
    std::size_t inputCursor_ = 0;
    std::size_t outputCursor_ = 0;
    std::vector<ScriptCommand> pendingReleases_;  // tap releases, due the frame after the press
    bool quit_ = false;
    bool finished_ = false;
    int failures_ = 0;
};

}  // namespace app::harness
