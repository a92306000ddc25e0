/*
 * Checks the analytics call log from outside: tests append calls, then read back the files or
 * captured error messages. The fixture points the engine's data folder at a temporary one, so each
 * of its tests starts without a log file. The pseudonym test is static and needs neither engine
 * nor folder.
 */
#include "engine/sdk/SdkCallLog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "support/HookRecorder.h"
#include "support/TempFolder.h"
#include "support/Watchdog.h"

using engine::sdk::SdkCallLog;

namespace {

class SdkCallLogTest : public testing_support::EngineTest {
  protected:
    testsupport::TempFolder dir;
    // dir is a member, so it exists before this body runs and the folder is set before a test can
    // append.
    SdkCallLogTest() { engine.Service<engine::AppFolders>().SetDataDir(dir.Path()); }
    SdkCallLog& Log() { return engine.Service<SdkCallLog>(); }
};

TEST_F(SdkCallLogTest, EachCallIsOneJsonLineInTheDataFolder) {
    EXPECT_TRUE(Log().Append("eventstats", "LogEvent",
                             {{"event", "ev_death"}, {"parameters", {{"a", "1"}}}}));
    // Text that is not UTF-8 is replaced, never allowed to break the line.
    EXPECT_TRUE(Log().Append("social", "Init", {{"note", "bad \xff byte\nnext"}}));
    std::ifstream in(dir / "analytics.jsonl");
    std::string first, second, third;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_FALSE(std::getline(in, third));
    // ordered_json keeps keys as written; plain json would sort them and hide the order checked
    // below.
    const auto a = nlohmann::ordered_json::parse(first);
    std::vector<std::string> keys;
    for (const auto& item : a.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"time", "sdk", "call", "event", "parameters"}));
    EXPECT_EQ(a["parameters"]["a"], "1");
    const auto b = nlohmann::json::parse(second);
    // The lone byte ff comes back as U+FFFD, three bytes in UTF-8, while the newline was escaped
    // and so did not split the entry.
    EXPECT_EQ(b["note"], "bad \xef\xbf\xbd byte\nnext");
}

TEST_F(SdkCallLogTest, AFifoInItsPlaceIsRefusedAtOnceAndSaidOnce) {
    testsupport::Watchdog watchdog;  // opening a FIFO for writing could wait for ever
    ASSERT_EQ(::mkfifo((dir / "analytics.jsonl").c_str(), 0600), 0);
    engine::LogCapture log;
    EXPECT_FALSE(Log().Append("eventstats", "Start"));
    EXPECT_FALSE(Log().Append("eventstats", "LogEvent"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Could not write the analytics log"), 1);
    EXPECT_TRUE(log.Contains("FIFO"));
}

TEST_F(SdkCallLogTest, AFullFileMakesWayForANewOneAndKeepsThePrevious) {
    {
        // The inner scope closes the stream, so all the bytes are written out before Append runs.
        std::ofstream big(dir / "analytics.jsonl", std::ios::binary);
        big << std::string(SdkCallLog::MAX_FILE_BYTES, 'x');
    }
    ASSERT_TRUE(Log().Append("eventstats", "Start"));
    EXPECT_EQ(std::filesystem::file_size(dir / "analytics.jsonl.1"), SdkCallLog::MAX_FILE_BYTES);
    // Only the new entry is here; the old bytes moved whole to the .1 file.
    EXPECT_LT(std::filesystem::file_size(dir / "analytics.jsonl"), 200u);
}

TEST(SdkCallLogPseudonym, IsStableDistinctAndHidesTheValue) {
    const std::string a = SdkCallLog::Pseudonym("0123456789abcdef0123456789abcdef");
    EXPECT_EQ(a, SdkCallLog::Pseudonym("0123456789abcdef0123456789abcdef"));
    EXPECT_NE(a, SdkCallLog::Pseudonym("0123456789abcdef0123456789abcdee"));
    // 7 characters for "sha256:" plus 16 hex digits, the first 8 bytes of the digest.
    EXPECT_EQ(a.size(), 7u + 16u);
    EXPECT_EQ(a.find("0123456789abcdef"), std::string::npos);
    // SHA-256 of "abc" begins ba7816bf8f01cfea.
    EXPECT_EQ(SdkCallLog::Pseudonym("abc"), "sha256:ba7816bf8f01cfea");
    // No value is no identifier, not the hash of an empty text (sha256:e3b0c44298fc1c14).
    EXPECT_EQ(SdkCallLog::Pseudonym(""), "none");
}

}  // namespace
