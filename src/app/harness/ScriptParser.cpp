/*
 * Reads script text line by line into commands sorted by frame, collecting an error with its line
 * number for each refused line instead of stopping at the first. ParseLine takes "at", the frame
 * and the keyword off the front, finds the keyword in kSyntax, and leaves the rest to
 * ParseArguments, which fills the command according to the kind of arguments it takes. The helpers
 * return views into the caller's text, which must outlive them; text kept in a command is copied
 * into its own string.
 */
#include "app/harness/ScriptParser.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

#include "app/harness/KeyNames.h"
#include "engine/platform/ReadFile.h"

namespace app::harness {

namespace {

// No newline here, because ParseScript has already split the text at newlines.
constexpr std::string_view kWhitespace = " \t\r\v\f";

std::string_view Trim(std::string_view s) {
    const auto begin = s.find_first_not_of(kWhitespace);
    // A blank string must leave here: begin would be npos, which substr rejects by throwing.
    if (begin == std::string_view::npos) return {};
    const auto end = s.find_last_not_of(kWhitespace);
    return s.substr(begin, end - begin + 1);
}

/// Splits off the first word; `rest` keeps what follows, trimmed.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    const auto end = rest.find_first_of(kWhitespace);
    // When no blank follows, end is npos and substr takes all of rest, so the last word needs no
    // special case.
    const std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
    return word;
}

// Runs of blanks count as one separator, since the rest is trimmed before each word: "10   20"
// gives two words.
std::vector<std::string_view> Words(std::string_view rest) {
    std::vector<std::string_view> out;
    while (!(rest = Trim(rest)).empty()) out.push_back(NextWord(rest));
    return out;
}

std::optional<std::uint64_t> ParseWhole(std::string_view s) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character it cannot use, so the end test refuses "12a". It
    // takes no sign for an unsigned value, which refuses "-1" and "+1", and reports a number too
    // large for 64 bits as an error.
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

std::optional<float> ParseNumber(std::string_view s) {
    float value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return std::nullopt;
    // from_chars also reads "inf" and "nan", which are no use as coordinates.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// How one keyword's arguments are read: args selects the branch in ParseArguments, and usage is
// the text shown when their number is wrong.
struct Syntax {
    CommandKind kind;
    enum class Args { Position, PositionFinger, Finger, None, Key, Text, Element, File } args;
    std::string_view usage;
};

// A command can be parsed only if it has a row here. The keyword is not repeated but comes from
// CommandName, so reading and writing share one spelling.
constexpr Syntax kSyntax[] = {
    {CommandKind::TouchDown, Syntax::Args::PositionFinger, "X Y [FINGER]"},
    {CommandKind::TouchMove, Syntax::Args::PositionFinger, "X Y [FINGER]"},
    {CommandKind::TouchUp, Syntax::Args::Finger, "[FINGER]"},
    {CommandKind::TouchCancel, Syntax::Args::Finger, "[FINGER]"},
    {CommandKind::MouseDown, Syntax::Args::Position, "X Y"},
    {CommandKind::MouseMove, Syntax::Args::Position, "X Y"},
    {CommandKind::MouseUp, Syntax::Args::None, ""},
    {CommandKind::KeyDown, Syntax::Args::Key, "NAME"},
    {CommandKind::KeyUp, Syntax::Args::Key, "NAME"},
    {CommandKind::Type, Syntax::Args::Text, "\"TEXT\""},
    {CommandKind::Tap, Syntax::Args::Element, "ELEMENT"},
    {CommandKind::Dump, Syntax::Args::File, "FILE"},
    {CommandKind::Screenshot, Syntax::Args::File, "FILE"},
    {CommandKind::Quit, Syntax::Args::None, ""},
};

std::string KnownCommands() {
    std::string out;
    for (const Syntax& s : kSyntax) {
        if (!out.empty()) out += ", ";
        out += CommandName(s.kind);
    }
    return out;
}

/// Parses the arguments of one command into `c`; returns the reason on failure.
std::optional<std::string> ParseArguments(const Syntax& syntax, std::string_view rest,
                                          ScriptCommand& c) {
    const std::string_view name = CommandName(syntax.kind);
    const auto usage = [&] {
        return syntax.usage.empty() ? fmt::format("{} takes no arguments", name)
                                    : fmt::format("{} takes {}", name, syntax.usage);
    };
    const auto parseFinger = [&](std::string_view word) -> std::optional<std::string> {
        const auto finger = ParseWhole(word);
        // Checked while still 64 bits wide, so the cast to int below cannot change the value. With
        // a 32-bit int, 2147483647 is accepted and 2147483648 refused.
        if (!finger || *finger > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return fmt::format("FINGER '{}' is not a whole number of 0 or more", word);
        c.finger = static_cast<int>(*finger);
        return std::nullopt;
    };
    const auto parsePosition = [&](std::string_view x,
                                   std::string_view y) -> std::optional<std::string> {
        const auto px = ParseNumber(x);
        if (!px) return fmt::format("X '{}' is not a number", x);
        const auto py = ParseNumber(y);
        if (!py) return fmt::format("Y '{}' is not a number", y);
        // Stored only once both numbers have parsed, so a bad Y leaves the position untouched.
        c.position = {*px, *py};
        return std::nullopt;
    };

    switch (syntax.args) {
        case Syntax::Args::None:
            if (!rest.empty()) return usage();
            return std::nullopt;
        case Syntax::Args::Finger: {
            const auto words = Words(rest);
            if (words.size() > 1) return usage();
            if (words.size() == 1) return parseFinger(words[0]);
            // With no finger given, c keeps its default of 0.
            return std::nullopt;
        }
        case Syntax::Args::Position: {
            const auto words = Words(rest);
            if (words.size() != 2) return usage();
            return parsePosition(words[0], words[1]);
        }
        case Syntax::Args::PositionFinger: {
            const auto words = Words(rest);
            if (words.size() < 2 || words.size() > 3) return usage();
            // The first bad argument is the one reported: a wrong X or Y hides a wrong finger.
            if (auto error = parsePosition(words[0], words[1])) return error;
            if (words.size() == 3) return parseFinger(words[2]);
            return std::nullopt;
        }
        case Syntax::Args::Key: {
            if (rest.empty()) return fmt::format("{} needs a key name", name);
            // The whole rest is the name, so names with spaces work. SDL's spelling is stored:
            // "key-down escape" keeps "Escape", which is what events must carry.
            auto key = CanonicalKeyName(rest);
            if (!key) return fmt::format("unknown key name '{}'", rest);
            c.text = std::move(*key);
            return std::nullopt;
        }
        case Syntax::Args::Text: {
            // Needs rest to be trimmed already, because the quotes must be its first and last
            // characters; ParseLine passes it that way.
            auto text = UnquoteText(rest);
            if (!text)
                return fmt::format(
                    "{} takes the typed text in double quotes (escapes \\\\ \\\" \\n \\r \\t)",
                    name);
            if (text->empty()) return fmt::format("{} needs some text", name);
            c.text = std::move(*text);
            return std::nullopt;
        }
        case Syntax::Args::Element:
            if (rest.empty()) return fmt::format("{} needs a GUI element name", name);
            // Taken whole and unquoted, so an element name may contain spaces, and a '#' in it
            // does not start a comment.
            c.text = std::string(rest);
            return std::nullopt;
        case Syntax::Args::File:
            if (rest.empty()) return fmt::format("{} needs a file name", name);
            c.text = std::string(rest);
            return std::nullopt;
    }
    // Each Args value returns from its own case; this covers only a value outside the enum.
    return std::nullopt;
}

/// One non-blank, non-comment line; returns the command or the reason it is refused.
std::variant<ScriptCommand, std::string> ParseLine(std::string_view line) {
    std::string_view rest = line;
    const std::string_view at = NextWord(rest);
    // The comparison is exact, so "At" is refused; so are command keywords in another letter case.
    if (at != "at") return std::string("expected 'at FRAME COMMAND'");
    const std::string_view frameWord = NextWord(rest);
    if (frameWord.empty()) return std::string("missing FRAME and COMMAND after 'at'");
    const auto frame = ParseWhole(frameWord);
    // The message quotes the word as written, since there is no value to show when parsing failed.
    if (!frame) return fmt::format("frame '{}' is not a whole number of 0 or more", frameWord);
    const std::string_view commandWord = NextWord(rest);
    if (commandWord.empty()) return fmt::format("missing COMMAND after 'at {}'", frameWord);

    const auto syntax = std::find_if(std::begin(kSyntax), std::end(kSyntax), [&](const Syntax& s) {
        return CommandName(s.kind) == commandWord;
    });
    if (syntax == std::end(kSyntax))
        return fmt::format("unknown command '{}' (known: {})", commandWord, KnownCommands());

    ScriptCommand c;
    c.frame = *frame;
    c.kind = syntax->kind;
    // On failure the half-filled command is dropped and only the reason is returned.
    if (auto error = ParseArguments(*syntax, rest, c)) return std::move(*error);
    return c;
}

}  // namespace

ScriptParseResult ParseScript(std::string_view text) {
    ScriptParseResult result;
    int lineNumber = 0;
    std::size_t start = 0;
    // start may equal the size, which is still a valid substr position, so text ending in a
    // newline gets one last empty line that is skipped below. For "x\n" start goes 0, 2, 3 and the
    // loop ends.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);  // files written on Windows
        line = Trim(line);
        // A '#' marks a comment only as the first non-blank character. The header lines of a
        // recorded run are skipped this way, but still count towards line numbers.
        if (line.empty() || line.front() == '#') continue;
        auto parsed = ParseLine(line);
        if (auto* reason = std::get_if<std::string>(&parsed)) {
            result.errors.push_back({lineNumber, std::move(*reason)});
            // Parsing goes on, so a script with several mistakes has them all reported at once.
            // The result may then hold both commands and errors.
            continue;
        }
        auto& command = std::get<ScriptCommand>(parsed);
        // Set here because ParseLine does not know its line; run-time failure messages use it to
        // point back at the script.
        command.line = lineNumber;
        result.script.commands.push_back(std::move(command));
    }
    // Lines need not be in frame order, but users of the script rely on it. A stable sort keeps
    // file order within a frame, so a press and a release at the same frame are not swapped.
    std::stable_sort(
        result.script.commands.begin(), result.script.commands.end(),
        [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    return result;
}

ScriptParseResult LoadScript(const std::filesystem::path& path) {
    const engine::ReadResult in = engine::ReadFileLimited(path, MAX_SCRIPT_BYTES);
    if (in.status != engine::ReadStatus::Ok) {
        ScriptParseResult result;
        result.errors.push_back(
            {0, "cannot be read: " + engine::ReadFailureText(in, MAX_SCRIPT_BYTES)});
        return result;
    }
    return ParseScript(in.bytes);
}

std::string FormatScriptError(std::string_view source, const ScriptError& error) {
    if (error.line == 0) return fmt::format("{}: {}", source, error.reason);
    // A bad third line of run.txt reads "run.txt:3: " followed by the reason.
    return fmt::format("{}:{}: {}", source, error.line, error.reason);
}

}  // namespace app::harness
