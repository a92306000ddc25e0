/*
 * Drives one run by walking a single frame-sorted command list with two independent cursors:
 * BeginFrame takes input and taps before a frame, and RunOutputs takes dumps, screenshots and quit
 * after it. Both compare against the engine's frame counter, so BeginFrame, the engine's own frame
 * and EndFrame must follow each other in that order. Failures are counted rather than thrown, and
 * Finish turns the count into the exit code.
 */
#include "app/harness/RunSession.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/StopSignal.h"

namespace app::harness {

namespace {

/// Where a command came from, for messages: "script line 12" or "--screenshot".
std::string Source(const ScriptCommand& c) {
    if (c.line > 0) return fmt::format("script line {}", c.line);
    return c.kind == CommandKind::Screenshot ? "--screenshot" : "harness";
}

// Quit counts as output here, so BeginFrame passes over it and it takes effect only after its
// frame has run.
bool IsOutput(const ScriptCommand& c) {
    return !IsInputCommand(c.kind) && c.kind != CommandKind::Tap;
}

}  // namespace

RunSession::RunSession(engine::Engine& engine, Script script, SessionConfig config,
                       SessionHooks hooks)
    : engine_(engine),
      script_(std::move(script)),
      config_(std::move(config)),
      hooks_(std::move(hooks)) {
    for (const ScreenshotRequest& shot : config_.screenshots) {
        ScriptCommand c;
        c.frame = shot.frame;
        c.kind = CommandKind::Screenshot;
        c.text = shot.path;
        script_.commands.push_back(std::move(c));
    }
    // Both cursors stop at the first command of a later frame, so an unsorted list would hold back
    // commands that are due. The stable sort keeps the script's commands ahead of --screenshot
    // requests for the same frame.
    std::stable_sort(
        script_.commands.begin(), script_.commands.end(),
        [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
}

RunSession::~RunSession() = default;

std::uint64_t RunSession::NextFrame() const {
    return engine_.Clock().frameCount + 1;
}

void RunSession::Fail(std::string_view message) {
    ++failures_;
    engine::log::Error(message);
}

// The record is opened before the frame-0 outputs, so an unwritable path ends the run before a
// scripted dump or screenshot is made.
bool RunSession::Start() {
    if (config_.recordPath) {
        recorder_ = std::make_unique<InputRecorder>(*config_.recordPath, config_.recordHeader);
        if (!recorder_->Ok()) {
            engine::log::Error("--record: cannot write '{}': {}", config_.recordPath->string(),
                               recorder_->OpenError());
            return false;
        }
    }
    RunOutputs(engine_.Clock().frameCount);  // frame 0: the loaded scene
    return true;
}

void RunSession::Deliver(const engine::InputEvent& event) {
    // Stamped with the coming frame, not the scripted one: input scripted at 0 is recorded at 1. A
    // tap is recorded as its separate press and release.
    if (recorder_) recorder_->Record(event, NextFrame());
    if (hooks_.input) hooks_.input(event);
}

void RunSession::RunInputCommand(const ScriptCommand& c) {
    if (c.kind != CommandKind::Tap) {
        Deliver(EventFromCommand(c));
        return;
    }
    // The element is located when the tap runs, so the press lands where it stands at that moment.
    // With no locator or no match, nothing is delivered and no release is queued.
    std::optional<engine::Vec2> centre;
    if (hooks_.locateElement) centre = hooks_.locateElement(engine_, c.text);
    if (!centre) {
        Fail(fmt::format("{}: tap: no GUI element named '{}'", Source(c), c.text));
        return;
    }
    // Press now and release before the next frame, so the UI sees a whole click.
    ScriptCommand press = c;
    press.kind = CommandKind::TouchDown;
    press.position = *centre;
    press.finger = 0;
    press.text.clear();
    Deliver(EventFromCommand(press));
    ScriptCommand release = press;
    release.kind = CommandKind::TouchUp;
    // With 4 frames run, NextFrame is 5: the press goes out before frame 5 and the release before
    // frame 6.
    release.frame = NextFrame() + 1;
    pendingReleases_.push_back(release);
}

void RunSession::BeginFrame() {
    const std::uint64_t next = NextFrame();
    // Releases of earlier taps first: a press scripted for this frame follows them.
    auto due = std::stable_partition(pendingReleases_.begin(), pendingReleases_.end(),
                                     [next](const ScriptCommand& c) { return c.frame <= next; });
    // Due releases leave the pending list before delivery, in the order of their taps; those of
    // later frames stay queued.
    std::vector<ScriptCommand> releases(pendingReleases_.begin(), due);
    pendingReleases_.erase(pendingReleases_.begin(), due);
    for (const ScriptCommand& c : releases) Deliver(EventFromCommand(c));

    auto& commands = script_.commands;
    // The cursor also steps over output commands, which RunOutputs reaches with its own cursor.
    // Comparing with <= lets input at frame 0 go out before frame 1.
    for (; inputCursor_ < commands.size() && commands[inputCursor_].frame <= next; ++inputCursor_) {
        const ScriptCommand& c = commands[inputCursor_];
        if (!IsOutput(c)) RunInputCommand(c);
    }
    if (hooks_.driver)
        hooks_.driver(engine_, [this](const engine::InputEvent& event) { Deliver(event); });
}

void RunSession::RunOutputs(std::uint64_t frame) {
    auto& commands = script_.commands;
    for (; outputCursor_ < commands.size() && commands[outputCursor_].frame <= frame;
         ++outputCursor_) {
        const ScriptCommand& c = commands[outputCursor_];
        switch (c.kind) {
            case CommandKind::Dump:
                if (!WriteStateDump(engine_, c.text, hooks_.dumpGui, hooks_.dumpBlocks))
                    Fail(fmt::format("{}: dump '{}' was not written", Source(c), c.text));
                break;
            case CommandKind::Screenshot:
                if (!hooks_.screenshot) {
                    Fail(
                        fmt::format("{}: screenshot '{}' at frame {}: screenshots are not "
                                    "available yet (no renderer is wired)",
                                    Source(c), c.text, c.frame));
                } else if (!hooks_.screenshot(engine_, c.text)) {
                    Fail(fmt::format("{}: screenshot '{}' at frame {} failed", Source(c), c.text,
                                     c.frame));
                }
                break;
            case CommandKind::Quit:
                // Only a flag is set and the loop goes on, so a screenshot requested for the same
                // frame is still taken before the run stops.
                quit_ = true;
                break;
            default:
                break;  // input commands are handed over in BeginFrame
        }
    }
}

void RunSession::EndFrame() {
    if (hooks_.afterFrame) hooks_.afterFrame(engine_);
    if (engine::log::Verbose()) {
        const auto& cost = engine_.LastFrameCost();
        engine::log::Debug("frame {}: game {:.3f} ms, render {:.3f} ms", engine_.Clock().frameCount,
                           cost.game, cost.render);
    }
    // RunFrame has advanced the counter by now, so it names the frame just run, whereas BeginFrame
    // had to add 1.
    RunOutputs(engine_.Clock().frameCount);
    if (recorder_) recorder_->Flush();
}

bool RunSession::Finished() const {
    if (finished_ || quit_ || engine_.QuitRequested() || engine::stop_signal::Received())
        return true;
    // A limit of 0 is met before the first frame, so the loop runs none, though Start has already
    // made the frame-0 outputs.
    return config_.frames && engine_.Clock().frameCount >= *config_.frames;
}

int RunSession::Finish() {
    // A repeated call returns the same code without writing the exit dump again.
    if (finished_) return failures_ > 0 ? 1 : 0;
    finished_ = true;
    const std::uint64_t last = engine_.Clock().frameCount;
    // Outputs from outputCursor_ onward were never reached. If the run ends after frame 30, a dump
    // scripted at 50 counts as a failure, while a leftover quit or input command is passed over.
    for (std::size_t i = outputCursor_; i < script_.commands.size(); ++i) {
        const ScriptCommand& c = script_.commands[i];
        if (c.kind == CommandKind::Dump || c.kind == CommandKind::Screenshot)
            Fail(
                fmt::format("{}: {} '{}' at frame {} was not written: the run ended after frame {}",
                            Source(c), CommandName(c.kind), c.text, c.frame, last));
    }
    if (config_.dumpAtExit &&
        !WriteStateDump(engine_, *config_.dumpAtExit, hooks_.dumpGui, hooks_.dumpBlocks))
        Fail(fmt::format("--dump-state: '{}' was not written", config_.dumpAtExit->string()));
    if (recorder_ && !recorder_->Finish(last))
        Fail(fmt::format("--record: '{}' is incomplete", recorder_->Path().string()));
    engine::log::Debug("harness: ran {} frames", last);
    return failures_ > 0 ? 1 : 0;
}

}  // namespace app::harness
