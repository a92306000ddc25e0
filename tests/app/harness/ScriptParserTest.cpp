/*
 * Pins the script language from both sides: which lines are read and into what command, and which
 * are refused with what exact message. ParseScript goes through the whole text, collects an error
 * for each bad line and sorts the commands by frame; LoadScript reports an unreadable file in the
 * same form. The last test closes the circle by turning input events into script lines and back,
 * which is what lets a recorded run be replayed. The messages are compared word for word, so
 * changing one in the parser means changing it here too.
 */
#include "app/harness/ScriptParser.h"

#include <gtest/gtest.h>

namespace app::harness {
namespace {

ScriptCommand Command(std::uint64_t frame, CommandKind kind, engine::Vec2 position = {},
                      int finger = 0, std::string text = {}) {
    ScriptCommand c;
    c.frame = frame;
    c.kind = kind;
    c.position = position;
    c.finger = finger;
    c.text = std::move(text);
    c.line = 1;
    return c;
}

struct GoodLine {
    std::string line;
    ScriptCommand expected;
};

class ScriptParserGoodLine : public testing::TestWithParam<GoodLine> {};

TEST_P(ScriptParserGoodLine, ReadsTheCommand) {
    const auto result = ParseScript(GetParam().line);
    ASSERT_TRUE(result.Ok()) << result.errors.front().reason;
    // Must stop the test on a wrong count, since the next line reads the first command.
    ASSERT_EQ(result.script.commands.size(), 1u);
    EXPECT_EQ(result.script.commands[0], GetParam().expected);
}

// Beyond the plain forms, these fix some finer rules. A finger left out is 0, and blanks and tabs
// may surround any word. Key names are matched in any case and stored in their proper form, "a" as
// "A", and may contain a space, as may file names. A carriage return at the end of the line is
// dropped. In typed text \\n is a backslash and an n, not a line break. The last case is the
// largest 64-bit frame number, 2^64 - 1.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParserGoodLine,
    testing::Values(
        GoodLine{"at 5 touch-down 100 200", Command(5, CommandKind::TouchDown, {100, 200})},
        GoodLine{"at 5 touch-down 1.5 -2.25 3",
                 Command(5, CommandKind::TouchDown, {1.5f, -2.25f}, 3)},
        GoodLine{"  at\t7  touch-move  10  20  1  ",
                 Command(7, CommandKind::TouchMove, {10, 20}, 1)},
        GoodLine{"at 8 touch-up", Command(8, CommandKind::TouchUp)},
        GoodLine{"at 8 touch-up 2", Command(8, CommandKind::TouchUp, {}, 2)},
        GoodLine{"at 8 touch-cancel 1", Command(8, CommandKind::TouchCancel, {}, 1)},
        GoodLine{"at 0 mouse-down 540 960", Command(0, CommandKind::MouseDown, {540, 960})},
        GoodLine{"at 1 mouse-move 1e2 5", Command(1, CommandKind::MouseMove, {100, 5})},
        GoodLine{"at 2 mouse-up", Command(2, CommandKind::MouseUp)},
        GoodLine{"at 3 key-down escape", Command(3, CommandKind::KeyDown, {}, 0, "Escape")},
        GoodLine{"at 3 key-up a", Command(3, CommandKind::KeyUp, {}, 0, "A")},
        GoodLine{"at 3 key-down `", Command(3, CommandKind::KeyDown, {}, 0, "`")},
        GoodLine{"at 3 key-down left shift", Command(3, CommandKind::KeyDown, {}, 0, "Left Shift")},
        GoodLine{"at 3 type \"hi there \"", Command(3, CommandKind::Type, {}, 0, "hi there ")},
        GoodLine{R"(at 3 type "say \"\\n\" \\ done\t")",
                 Command(3, CommandKind::Type, {}, 0, "say \"\\n\" \\ done\t")},
        GoodLine{"at 4 tap ZumButton.Play", Command(4, CommandKind::Tap, {}, 0, "ZumButton.Play")},
        GoodLine{"at 9 dump out/state 1.json",
                 Command(9, CommandKind::Dump, {}, 0, "out/state 1.json")},
        GoodLine{"at 9 screenshot shot.png\r",
                 Command(9, CommandKind::Screenshot, {}, 0, "shot.png")},
        GoodLine{"at 18446744073709551615 quit",
                 Command(18446744073709551615ull, CommandKind::Quit)}));

struct BadLine {
    std::string line;
    std::string reason;
};

class ScriptParserBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptParserBadLine, RefusesWithLineNumberAndReason) {
    // Two good lines around the bad one: the error names line 2 and nothing is kept to run.
    const auto result = ParseScript("at 1 mouse-up\n" + GetParam().line + "\nat 3 quit\n");
    // One bad line gives one error, and the good line after it adds none.
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].line, 2);
    EXPECT_EQ(result.errors[0].reason, GetParam().reason);
    EXPECT_FALSE(result.Ok());
}

// Some refusals are easy to lose in a rewrite. "AT" in capitals is not "at", and a frame of twenty
// nines doesn't fit 64 bits. A number must use up its whole word, so "2px" fails, and nan and inf
// are refused although common number readers take them. In typed text a bare quote inside, an
// unknown escape and a closing quote that is itself escaped share one message, while empty text
// has its own.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParserBadLine,
    testing::Values(
        BadLine{"touch-down 1 2", "expected 'at FRAME COMMAND'"},
        BadLine{"AT 1 quit", "expected 'at FRAME COMMAND'"},
        BadLine{"at", "missing FRAME and COMMAND after 'at'"},
        BadLine{"at 5", "missing COMMAND after 'at 5'"},
        BadLine{"at -1 quit", "frame '-1' is not a whole number of 0 or more"},
        BadLine{"at 1.5 quit", "frame '1.5' is not a whole number of 0 or more"},
        BadLine{"at 99999999999999999999 quit",
                "frame '99999999999999999999' is not a whole number of 0 or more"},
        BadLine{"at 1 jump",
                "unknown command 'jump' (known: touch-down, touch-move, touch-up, touch-cancel, "
                "mouse-down, mouse-move, mouse-up, key-down, key-up, type, tap, dump, screenshot, "
                "quit)"},
        BadLine{"at 1 touch-down 5", "touch-down takes X Y [FINGER]"},
        BadLine{"at 1 touch-move 1 2 3 4", "touch-move takes X Y [FINGER]"},
        BadLine{"at 1 touch-down x 2", "X 'x' is not a number"},
        BadLine{"at 1 touch-down 1 2px", "Y '2px' is not a number"},
        BadLine{"at 1 touch-down 1 nan", "Y 'nan' is not a number"},
        BadLine{"at 1 touch-down 1 inf", "Y 'inf' is not a number"},
        BadLine{"at 1 touch-down 1 2 -1", "FINGER '-1' is not a whole number of 0 or more"},
        BadLine{"at 1 touch-up one", "FINGER 'one' is not a whole number of 0 or more"},
        BadLine{"at 1 touch-up 1 2", "touch-up takes [FINGER]"},
        BadLine{"at 1 mouse-down 1", "mouse-down takes X Y"},
        BadLine{"at 1 mouse-down 1 2 0", "mouse-down takes X Y"},
        BadLine{"at 1 mouse-up 3", "mouse-up takes no arguments"},
        BadLine{"at 1 key-down", "key-down needs a key name"},
        BadLine{"at 1 key-up NoSuchKey", "unknown key name 'NoSuchKey'"},
        BadLine{"at 1 type",
                "type takes the typed text in double quotes (escapes \\\\ \\\" \\n \\r \\t)"},
        BadLine{"at 1 type hello",
                "type takes the typed text in double quotes (escapes \\\\ \\\" \\n \\r \\t)"},
        BadLine{R"(at 1 type "a"b")",
                "type takes the typed text in double quotes (escapes \\\\ \\\" \\n \\r \\t)"},
        BadLine{R"(at 1 type "ends in \")",
                "type takes the typed text in double quotes (escapes \\\\ \\\" \\n \\r \\t)"},
        BadLine{R"(at 1 type "\q")",
                "type takes the typed text in double quotes (escapes \\\\ \\\" \\n \\r \\t)"},
        BadLine{R"(at 1 type "")", "type needs some text"},
        BadLine{"at 1 tap", "tap needs a GUI element name"},
        BadLine{"at 1 dump", "dump needs a file name"},
        BadLine{"at 1 screenshot   ", "screenshot needs a file name"},
        BadLine{"at 1 quit now", "quit takes no arguments"}));

TEST(ScriptParser, SkipsCommentsAndBlankLinesAndCountsThem) {
    const auto result = ParseScript(
        "# a comment\n"
        "\n"
        "   # an indented comment\n"
        "at 2 touch-down 1 1\n"
        "\t\n"
        "at 3 bogus\n");
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].line, 6);
}

TEST(ScriptParser, ReportsEveryBadLine) {
    const auto result = ParseScript("at 1 quit\nat x quit\nat 2 quit\nat 3 fly\n");
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors[0].line, 2);
    EXPECT_EQ(result.errors[1].line, 4);
    // The form is file, line, reason, separated by colons.
    EXPECT_EQ(FormatScriptError("run.txt", result.errors[1]),
              "run.txt:4: unknown command 'fly' (known: touch-down, touch-move, touch-up, "
              "touch-cancel, mouse-down, mouse-move, mouse-up, key-down, key-up, type, tap, "
              "dump, screenshot, quit)");
}

TEST(ScriptParser, OrdersByFrameAndKeepsLineOrderWithinAFrame) {
    const auto result = ParseScript(
        "at 10 touch-up\n"
        "at 5 touch-down 1 1\n"
        "at 10 dump a.json\n"
        "at 5 touch-move 2 2\n");
    ASSERT_TRUE(result.Ok());
    std::vector<int> lines;
    for (const auto& c : result.script.commands) lines.push_back(c.line);
    EXPECT_EQ(lines, (std::vector<int>{2, 4, 1, 3}));
}

TEST(ScriptParser, MissingFileIsOneErrorAtLineZero) {
    const auto result = LoadScript("/nonexistent/folder/script.txt");
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].line, 0);
    EXPECT_EQ(FormatScriptError("script.txt", result.errors[0]),
              "script.txt: cannot be read: no such file");
}

TEST(ScriptFormat, EveryInputEventReadsBackAsTheSameEvent) {
    using T = engine::InputEvent::Type;
    // The numbers are awkward on purpose: 0.1 and 1e-7 have no exact binary form, so a writer with
    // too few digits would change them. The typed text has an accented letter, quotes, a
    // backslash, a tab and a closing space, each of which could be lost in quoting or trimming.
    const std::vector<engine::InputEvent> events = {
        {T::TouchDown, {0.1f, 1919.999f}, 2, ""},
        {T::TouchMove, {-3.3333333f, 1e-7f}, 0, ""},
        {T::TouchUp, {}, 4, ""},
        {T::TouchCancel, {}, 1, ""},
        {T::MouseDown, {540.5f, 12345.678f}, 0, ""},
        {T::MouseMove, {7, 8}, 0, ""},
        {T::MouseUp, {}, 0, ""},
        {T::KeyDown, {}, 0, "Escape"},
        {T::KeyUp, {}, 0, "Left Shift"},
        {T::TextInput, {}, 0, "\u00e9 \"quoted\" back\\slash\ttab "},
    };
    for (const auto& event : events) {
        // Events carry no frame, so one is given here and checked again after reading.
        const ScriptCommand written = CommandFromEvent(event, 42);
        const std::string line = FormatCommand(written);
        const auto read = ParseScript(line);
        ASSERT_TRUE(read.Ok()) << line << ": " << read.errors[0].reason;
        ASSERT_EQ(read.script.commands.size(), 1u);
        const engine::InputEvent back = EventFromCommand(read.script.commands[0]);
        EXPECT_EQ(back.type, event.type) << line;
        EXPECT_EQ(back.position, event.position) << line;  // exact: floats round-trip
        EXPECT_EQ(back.finger, event.finger) << line;
        // For TextInput the key field carries the typed text, so this covers the escaping as well
        // as the key names.
        EXPECT_EQ(back.key, event.key) << line;
        EXPECT_EQ(read.script.commands[0].frame, 42u);
    }
}

}  // namespace
}  // namespace app::harness
