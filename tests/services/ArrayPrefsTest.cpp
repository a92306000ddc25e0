/*
 * Checks how integer lists are packed into one text preference and read back. Writing goes through
 * SetIntArray to a string that PrefsWrapper can show, while the refusal tests plant a bad value
 * through PrefsWrapper and read it with GetIntArray. An absent key yields the default table, but a
 * damaged value yields an empty list and one logged error.
 */
#include "services/ArrayPrefs.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "services/PrefsWrapper.h"
#include "support/TempFolder.h"

namespace {

using ZUM::ArrayPrefs;
using ZUM::PrefsWrapper;

class ArrayPrefsTest : public ::testing::Test {
  protected:
    // The folder is declared before the engine, so it exists when its path is handed over here and
    // outlives the engine at teardown.
    ArrayPrefsTest() { eng.Service<engine::AppFolders>().SetDataDir(dir.Path()); }
    testsupport::TempFolder dir;
    engine::Engine eng;
};

TEST_F(ArrayPrefsTest, StoredFormIsBase64OfTypeByteAndLittleEndianInts) {
    // High scores 0, 12, 30, 0, 0, 0: 01 | 00000000 | 0C000000 | 1E000000 | twelve zeros.
    ArrayPrefs::SetIntArray("highscores", {0, 12, 30, 0, 0, 0});
    // Six values take 1 + 6 * 4 = 25 bytes, which Base64 turns into 36 characters ending in two
    // padding signs.
    EXPECT_EQ(PrefsWrapper::GetString("highscores"), "AQAAAAAMAAAAHgAAAAAAAAAAAAAAAAAAAA==");
    EXPECT_EQ(ArrayPrefs::EncodeIntArray({-1, std::numeric_limits<std::int32_t>::min()}),
              "Af////8AAACA");
    EXPECT_EQ(ArrayPrefs::EncodeIntArray({}), "AQ==");
}

TEST_F(ArrayPrefsTest, ListsRoundTripAndAbsentKeysGiveTheDefaultTable) {
    const std::vector<std::int32_t> values{0, 30, -7, std::numeric_limits<std::int32_t>::max()};
    ArrayPrefs::SetIntArray("highscores", values);
    EXPECT_EQ(ArrayPrefs::GetIntArray("highscores"), values);
    EXPECT_FALSE(std::filesystem::exists(dir / "preferences.json")) << "writes do not save";
    ArrayPrefs::SetIntArray("empty", {});
    // A stored empty list is not an absent key: the six default entries asked for here must not
    // appear.
    EXPECT_TRUE(ArrayPrefs::GetIntArray("empty", 0, 6).empty());
    EXPECT_EQ(ArrayPrefs::GetIntArray("absent", 0, 6), std::vector<std::int32_t>(6, 0));
    EXPECT_EQ(ArrayPrefs::GetIntArray("absent", 3, 2), (std::vector<std::int32_t>{3, 3}));
}

struct RefusedCase {
    const char* name;
    const char* stored;
    const char* error;
};

class ArrayPrefsRefusedTest : public ArrayPrefsTest,
                              public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ArrayPrefsRefusedTest, RefusedValuesLogAndGiveNoEntries) {
    PrefsWrapper::SetString("highscores", GetParam().stored);
    // Capture starts after the value is planted, so the single entry expected below comes from the
    // read.
    engine::LogCapture log;
    EXPECT_TRUE(ArrayPrefs::GetIntArray("highscores", 0, 6).empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].message, GetParam().error);
}

// "AQA=" decodes to 01 00, a type byte and a quarter of an integer. "AgUAAAA=" decodes to 02 05 00
// 00 00, which has the right length but type byte 2, hence its different message.
INSTANTIATE_TEST_SUITE_P(
    Values, ArrayPrefsRefusedTest,
    ::testing::Values(RefusedCase{"NotBase64", "not base64!",
                                  "Corrupt preference file for highscores"},
                      RefusedCase{"BadPadding", "AQ=A", "Corrupt preference file for highscores"},
                      RefusedCase{"Empty", "", "Corrupt preference file for highscores"},
                      RefusedCase{"PartialInt", "AQA=", "Corrupt preference file for highscores"},
                      RefusedCase{"WrongTypeByte", "AgUAAAA=", "highscores is not a Int32 array"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ArrayPrefsTest, ANonTextValueIsRefused) {
    PrefsWrapper::SetInt("highscores", 5);
    engine::LogCapture log;
    EXPECT_TRUE(ArrayPrefs::GetIntArray("highscores", 0, 6).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Corrupt preference file for highscores"), 1);
}

}  // namespace
