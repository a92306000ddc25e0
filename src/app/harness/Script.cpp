/*
 * Converts between the three forms of a command: ScriptCommand, InputEvent and script text.
 * Recording goes from event through CommandFromEvent to FormatCommand; replaying goes from a
 * parsed command through EventFromCommand. The two directions must mirror each other, so that a
 * recorded line yields the same command when parsed. A new command kind therefore needs a case in
 * the name, conversion and format switches, as well as a row in the parser's syntax table.
 */
#include "app/harness/Script.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Assert.h"

namespace app::harness {

using engine::InputEvent;

bool Script::HasQuit() const {
    return std::any_of(commands.begin(), commands.end(),
                       [](const ScriptCommand& c) { return c.kind == CommandKind::Quit; });
}

// These words are both written to records and matched by the parser, so changing one makes
// existing scripts with the old word fail to parse.
std::string_view CommandName(CommandKind kind) {
    switch (kind) {
        case CommandKind::TouchDown:
            return "touch-down";
        case CommandKind::TouchMove:
            return "touch-move";
        case CommandKind::TouchUp:
            return "touch-up";
        case CommandKind::TouchCancel:
            return "touch-cancel";
        case CommandKind::MouseDown:
            return "mouse-down";
        case CommandKind::MouseMove:
            return "mouse-move";
        case CommandKind::MouseUp:
            return "mouse-up";
        case CommandKind::KeyDown:
            return "key-down";
        case CommandKind::KeyUp:
            return "key-up";
        case CommandKind::Type:
            return "type";
        case CommandKind::Tap:
            return "tap";
        case CommandKind::Dump:
            return "dump";
        case CommandKind::Screenshot:
            return "screenshot";
        case CommandKind::Quit:
            return "quit";
    }
    // Reached only by a value outside the enum; the switch has no default, which lets a compiler
    // warn about a kind left out.
    return "?";
}

bool IsInputCommand(CommandKind kind) {
    switch (kind) {
        case CommandKind::Tap:
        case CommandKind::Dump:
        case CommandKind::Screenshot:
        case CommandKind::Quit:
            return false;
        // A newly added kind counts as input unless it is listed above, and EventFromCommand would
        // then have to handle it.
        default:
            return true;
    }
}

ScriptCommand CommandFromEvent(const InputEvent& event, std::uint64_t frame) {
    ScriptCommand c;
    c.frame = frame;
    c.position = event.position;
    c.finger = event.finger;
    // The key field holds a key name for key events and the typed text for text input; all fields
    // are copied first and trimmed below.
    c.text = event.key;
    switch (event.type) {
        case InputEvent::Type::TouchDown:
            c.kind = CommandKind::TouchDown;
            break;
        case InputEvent::Type::TouchMove:
            c.kind = CommandKind::TouchMove;
            break;
        case InputEvent::Type::TouchUp:
            c.kind = CommandKind::TouchUp;
            break;
        case InputEvent::Type::TouchCancel:
            c.kind = CommandKind::TouchCancel;
            break;
        case InputEvent::Type::MouseDown:
            c.kind = CommandKind::MouseDown;
            break;
        case InputEvent::Type::MouseMove:
            c.kind = CommandKind::MouseMove;
            break;
        case InputEvent::Type::MouseUp:
            c.kind = CommandKind::MouseUp;
            break;
        case InputEvent::Type::KeyDown:
            c.kind = CommandKind::KeyDown;
            break;
        case InputEvent::Type::KeyUp:
            c.kind = CommandKind::KeyUp;
            break;
        case InputEvent::Type::TextInput:
            c.kind = CommandKind::Type;
            break;
    }
    // Fields the command does not carry are cleared, so a command read back
    // from its line compares equal to this one.
    const bool touch = c.kind == CommandKind::TouchDown || c.kind == CommandKind::TouchMove ||
                       c.kind == CommandKind::TouchUp || c.kind == CommandKind::TouchCancel;
    // Releases are absent on purpose: touch-up, touch-cancel and mouse-up are written without
    // coordinates. A touch-up at (30, 40) by finger 1 becomes a command with finger 1 and position
    // (0, 0), just as its line reads back.
    const bool positioned = c.kind == CommandKind::TouchDown || c.kind == CommandKind::TouchMove ||
                            c.kind == CommandKind::MouseDown || c.kind == CommandKind::MouseMove;
    const bool key = c.kind == CommandKind::KeyDown || c.kind == CommandKind::KeyUp ||
                     c.kind == CommandKind::Type;
    if (!touch) c.finger = 0;
    if (!positioned) c.position = {};
    if (!key) c.text.clear();
    return c;
}

InputEvent EventFromCommand(const ScriptCommand& command) {
    // Tap, Dump, Screenshot and Quit are refused because no single event stands for them; a tap
    // must first be split into a press and a release.
    VANTLE_CHECK_OR_RETURN(IsInputCommand(command.kind), "EventFromCommand: not an input command",
                           InputEvent{});
    InputEvent e;
    e.position = command.position;
    e.finger = command.finger;
    e.key = command.text;
    switch (command.kind) {
        case CommandKind::TouchDown:
            e.type = InputEvent::Type::TouchDown;
            break;
        case CommandKind::TouchMove:
            e.type = InputEvent::Type::TouchMove;
            break;
        case CommandKind::TouchUp:
            e.type = InputEvent::Type::TouchUp;
            break;
        case CommandKind::TouchCancel:
            e.type = InputEvent::Type::TouchCancel;
            break;
        case CommandKind::MouseDown:
            e.type = InputEvent::Type::MouseDown;
            break;
        case CommandKind::MouseMove:
            e.type = InputEvent::Type::MouseMove;
            break;
        case CommandKind::MouseUp:
            e.type = InputEvent::Type::MouseUp;
            break;
        case CommandKind::KeyDown:
            e.type = InputEvent::Type::KeyDown;
            break;
        case CommandKind::KeyUp:
            e.type = InputEvent::Type::KeyUp;
            break;
        case CommandKind::Type:
            e.type = InputEvent::Type::TextInput;
            break;
        // No input kind lands here after the check above, as long as each one has its own case.
        default:
            break;
    }
    return e;
}

std::string FormatCommand(const ScriptCommand& c) {
    // fmt's "{}" for a float is the shortest text that reads back as the same float.
    const std::string_view name = CommandName(c.kind);
    switch (c.kind) {
        case CommandKind::TouchDown:
        case CommandKind::TouchMove:
            // The finger is written even when it is 0, although the parser lets it be left out:
            // "at 12 touch-down 10.5 20.25 0".
            return fmt::format("at {} {} {} {} {}", c.frame, name, c.position.x, c.position.y,
                               c.finger);
        case CommandKind::TouchUp:
        case CommandKind::TouchCancel:
            return fmt::format("at {} {} {}", c.frame, name, c.finger);
        case CommandKind::MouseDown:
        case CommandKind::MouseMove:
            return fmt::format("at {} {} {} {}", c.frame, name, c.position.x, c.position.y);
        case CommandKind::MouseUp:
        case CommandKind::Quit:
            return fmt::format("at {} {}", c.frame, name);
        case CommandKind::KeyDown:
        case CommandKind::KeyUp:
        case CommandKind::Tap:
        case CommandKind::Dump:
        case CommandKind::Screenshot:
            // The text goes out unquoted because the parser takes the whole rest of the line as
            // the argument, so "Left Shift" survives its space. Blanks at either end would be
            // trimmed on reading.
            return fmt::format("at {} {} {}", c.frame, name, c.text);
        case CommandKind::Type:
            // Quoting keeps leading and trailing blanks, which the parser would trim, and keeps a
            // typed newline from splitting the command over two lines.
            return fmt::format("at {} {} {}", c.frame, name, QuoteText(c.text));
    }
    return {};
}

std::string QuoteText(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        // The cases here must match the escapes UnquoteText accepts, or a recorded text could not
        // be read back.
        switch (ch) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Other bytes pass through unchanged, so multi-byte UTF-8 characters stay whole.
                out += ch;
        }
    }
    out += '"';
    return out;
}

std::optional<std::string> UnquoteText(std::string_view quoted) {
    // The size test comes first: a lone quote character would otherwise pass as both the opening
    // and the closing one.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
    std::string out;
    // Runs over the inside only, from index 1 to size - 2, leaving out the enclosing quotes.
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        const char ch = quoted[i];
        if (ch == '"') return std::nullopt;  // an unescaped quote before the end
        if (ch != '\\') {
            out += ch;
            continue;
        }
        // In the four characters "a\" the backslash is at index 2 and 2 + 2 reaches the size, so
        // the final quote would be taken as escaped and leave the text unclosed.
        if (i + 2 >= quoted.size()) return std::nullopt;  // a lone backslash before the quote
        // Stepping i here consumes the escaped character, so an escaped quote never meets the
        // unescaped-quote test above.
        switch (quoted[++i]) {
            case '\\':
                out += '\\';
                break;
            case '"':
                out += '"';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            default:
                // An unknown escape refuses the whole text rather than keeping the backslash, so a
                // typing slip is reported.
                return std::nullopt;
        }
    }
    return out;
}

}  // namespace app::harness
