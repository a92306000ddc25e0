// Log lines: the formatting form, and the bound on a line's length.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::LogCapture;
using engine::LogLevel;

std::string OnlyLine(const LogCapture& capture) {
    EXPECT_EQ(capture.Entries().size(), 1u);
    return capture.Entries().empty() ? std::string() : capture.Entries().front().message;
}

TEST(Log, AFormatAndItsArgumentsMakeTheLineAndPlainTextStandsAsWritten) {
    LogCapture capture;
    engine::log::Error("{0} corrupted ({1} bytes)", "GAMESAVE.json", 12);
    engine::log::Warning("braces {0} stay when there is nothing to format");
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(capture.Entries()[0].message, "GAMESAVE.json corrupted (12 bytes)");
    EXPECT_EQ(capture.Entries()[1].message, "braces {0} stay when there is nothing to format");
}

TEST(Log, ALongLineIsCutAndSaysHowManyBytesWent) {
    constexpr std::size_t MAX = engine::log::MAX_LINE_BYTES;
    const std::string euro = "\xE2\x82\xAC";  // three bytes
    struct Case {
        const char* name;
        std::string message;
        std::string kept;
        std::size_t cut;
    } cases[] = {
        {"at the limit", std::string(MAX, 'a'), std::string(MAX, 'a'), 0},
        {"one byte over", std::string(MAX + 1, 'a'), std::string(MAX, 'a'), 1},
        // NOLINTNEXTLINE(bugprone-string-constructor): the over-long message is the case
        {"fifty megabytes", std::string(50'000'000, 'x'), std::string(MAX, 'x'), 50'000'000 - MAX},
        // The limit falls after the first byte of the euro sign: the whole sign goes.
        {"inside a character", std::string(MAX - 1, 'a') + euro + "b", std::string(MAX - 1, 'a'),
         4},
        // A line break written as two characters does not fit in the last byte.
        {"a break at the limit", std::string(MAX - 1, 'a') + "\nb", std::string(MAX - 1, 'a'), 2},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        engine::log::Error(c.message);
        const std::string line = OnlyLine(capture);
        const std::string expected =
            c.cut == 0 ? c.kept : c.kept + " ... (" + std::to_string(c.cut) + " bytes cut)";
        EXPECT_EQ(line.size(), expected.size()) << c.name;
        EXPECT_TRUE(line == expected) << c.name;
    }
}

}  // namespace
