// The save cipher settings: the shipped file, refusals that name the key and
// never a value, and the install switch the format depends on.
#include <gtest/gtest.h>

#include "app/SaveTool.h"
#include "engine/core/Log.h"
#include "saves/SaveCipherSettings.h"
#include "saves/SaveErrors.h"
#include "saves/SaveTestSupport.h"

namespace {

using testing_support::SourcePath;
using ZUM::Saves::SaveCipherSettings;

// Loads the cipher settings from the shipped file and from faulty JSON texts, and checks that a
// refused load gives no settings and explains itself through the error string. Installing is a
// separate step on shared static state: the app function takes a path, and when that file is
// missing it logs the consequence and installs nothing. Asking for the current settings while none
// are installed throws SaveSetupError.
TEST(SaveCipherSettings, TheShippedFileHoldsTheFourValuesEveryBuildUses) {
    std::string error;
    auto s = SaveCipherSettings::FromFile(SourcePath("assets/Config/save_cipher.json"), &error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->password.size(), 56u);
    EXPECT_EQ(s->hashSuffix.size(), 56u);
    EXPECT_NE(s->password, s->hashSuffix);
    EXPECT_EQ(s->salt, "Xb3Np7Qw9Ka#Vm2$");
    EXPECT_EQ(s->iv, "^4TrEe8Jd!]}bPuQ");
    EXPECT_EQ(app::SaveCipherSettingsFile(), SourcePath("assets/Config/save_cipher.json"));
}

TEST(SaveCipherSettings, RefusalsNameTheKeyButNeverTheValue) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"hashSuffix":"s3cr3t-suffix","salt":"s","iv":"0123456789abcdef"})",
         "\"password\" is missing"},
        {R"({"password":"s3cr3t-pass","hashSuffix":"","salt":"s","iv":"0123456789abcdef"})",
         "\"hashSuffix\" must be a non-empty string"},
        {R"({"password":"s3cr3t-pass","hashSuffix":"h","salt":"s","iv":"s3cr3t-iv"})",
         "\"iv\" must be exactly 16 bytes, not 9"},
        {R"({"password":1})", "\"password\" must be a non-empty string"},
        {"[", "not a JSON object"},
    };
    // The values that must not leak carry the marker s3cr3t, so one search of the message covers
    // them. For the iv "s3cr3t-iv" the message may give its length, 9, but not its text.
    for (auto [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(SaveCipherSettings::FromJsonText(text, &error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
        EXPECT_EQ(error.find("s3cr3t"), std::string::npos) << error;
    }
}

TEST(SaveCipherSettings, AMissingFileIsLoggedAndNothingIsInstalled) {
    // Settings installed by an earlier test would make Installed() true whatever the failed
    // install did.
    SaveCipherSettings::Uninstall();
    engine::LogCapture log;
    EXPECT_FALSE(app::InstallSaveCipherSettings("/nonexistent/save_cipher.json"));
    EXPECT_FALSE(SaveCipherSettings::Installed());
    EXPECT_TRUE(log.Contains("saves are neither read nor written"));
    EXPECT_THROW(SaveCipherSettings::Current(), ZUM::Saves::SaveSetupError);
}

}  // namespace
