// Automation scripts: what one line of a script says, and how a command is
// written back as a line (the input recorder writes scripts this way).
//
// A script is one command per line, "at FRAME COMMAND". Frame N is the N-th
// frame the engine runs (the first is 1; 0 is the loaded scene before any
// frame). Input commands at N are handed to the game before frame N runs, so
// that frame's input sampling sees them (input at 0 arrives with frame 1's).
// Output commands (dump, screenshot) and quit at N act after frame N has run.
// Commands at the same frame keep the order of their lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace app::harness {

enum class CommandKind {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,  // the platform took the touch away (recorded so replays match)
    MouseDown,
    MouseMove,
    MouseUp,
    KeyDown,
    KeyUp,
    Type,        // typed text (a text-input event), written quoted: type "hello"
    Tap,         // press and release at the centre of a named GUI element
    Dump,        // write the state dump to `text`
    Screenshot,  // write a PNG of the frame to `text`
    Quit,
};

struct ScriptCommand {
    std::uint64_t frame = 0;
    CommandKind kind = CommandKind::Quit;
    engine::Vec2 position{};  // touch and mouse presses and moves
    int finger = 0;           // touch commands
    std::string text;         // key name, typed text, element name or file path
    int line = 0;             // 1-based line in the script it came from (0: made in code)

    bool operator==(const ScriptCommand&) const = default;
};

struct Script {
    /// Ordered by frame; lines of the same frame keep their file order.
    std::vector<ScriptCommand> commands;

    bool HasQuit() const;
};

/// The script keyword of a command kind ("touch-down", "tap", ...).
std::string_view CommandName(CommandKind kind);
/// True for commands that become input events (everything but tap, dump, screenshot, quit).
bool IsInputCommand(CommandKind kind);

/// The command an input event is written as, at `frame`.
ScriptCommand CommandFromEvent(const engine::InputEvent& event, std::uint64_t frame);
/// The input event of an input command (IsInputCommand must hold).
engine::InputEvent EventFromCommand(const ScriptCommand& command);

/// "at FRAME COMMAND ARGS" for the command; positions are written so they read
/// back as the same float.
std::string FormatCommand(const ScriptCommand& command);

/// Typed text as the script writes it: in double quotes, with \ \" \n \r \t escaped.
std::string QuoteText(std::string_view text);
/// The text of a quoted argument, or nothing when it is not one (missing quotes, a bad
/// escape, or anything after the closing quote).
std::optional<std::string> UnquoteText(std::string_view quoted);

}  // namespace app::harness
