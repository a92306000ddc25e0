#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/ContentResources.h"
#include "content/L10n.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

using Language::L10n;

namespace {

TEST(L10nPack, PackedFormsRoundTrip) {
    EXPECT_EQ(L10n::Pack("{Price{0}}", 5), "${{Price{0}}};{5}");
    EXPECT_EQ(L10n::Pack("{HighScore{0}}", 12), "${{HighScore{0}}};{12}");
    EXPECT_EQ(L10n::Unpack("${{HighScore{0}}};{12}"),
              (std::vector<std::string>{"{HighScore{0}}", "12"}));
    EXPECT_EQ(L10n::Unpack("${{Ok}}"), (std::vector<std::string>{"{Ok}"}));
    // Keys and arguments of every shape come back as they went in.
    const std::vector<std::vector<std::string>> cases = {
        {"{A}"}, {"{A{0}{1}}", "x", "y"}, {"{A{0}}", ""}, {"{A{0}}", "3.5"}, {"{A{0}}", "{Ok}"}};
    for (const auto& c : cases) {
        std::vector<std::string> args(c.begin() + 1, c.end());
        EXPECT_EQ(L10n::Unpack(L10n::Pack(c[0], args)), c) << L10n::Pack(c[0], args);
    }
    EXPECT_EQ(L10n::Pack("{K}", std::string("a"), 2, 1.5), "${{K}};{a};{2};{1.5}");
}

TEST(L10nPack, TextFormTests) {
    EXPECT_FALSE(L10n::IsTranslationText(""));
    EXPECT_TRUE(L10n::IsTranslationText("{Ok}"));
    EXPECT_TRUE(L10n::IsTranslationText("${{Ok}}"));
    EXPECT_FALSE(L10n::IsTranslationText("Ok"));
    EXPECT_TRUE(L10n::HasInnerValue("{HighScore{0}}"));
    EXPECT_FALSE(L10n::HasInnerValue("{Ok}"));
    EXPECT_TRUE(L10n::LocaleValid("en-US"));
    EXPECT_FALSE(L10n::LocaleValid("en-GB"));
}

class L10nTest : public ::testing::Test {
  protected:
    engine::Engine engine;
    void SetUp() override {
        engine.Service<engine::Resources>().SetRoot(VANTLE_SOURCE_DIR "/assets");
    }
};

TEST_F(L10nTest, TranslatesKeysAndPackedKeysWithArguments) {
    L10n& l = L10n::Instance();
    EXPECT_EQ(l.__("{Ok}"), "OK");
    EXPECT_EQ(l.__(L10n::Pack("{HighScore{0}}", 12)), "Best 12");
    EXPECT_EQ(l.__("${{Ok}}"), "OK");
    EXPECT_EQ(l.Format("{HighScore{0}}", {"7"}), "Best 7");
    EXPECT_EQ(l.__("{HighScore{0}}"), "Best {0}");  // no arguments: the text as stored
    EXPECT_EQ(l.CurrentLocale(), "en-US");
}

TEST_F(L10nTest, UnknownKeyGivesItselfAndOneWarningPerKey) {
    L10n& l = L10n::Instance();
    l.__("{Ok}");
    engine::LogCapture log;
    EXPECT_EQ(l.__("{Nope}"), "{Nope}");
    EXPECT_EQ(l.__("{Nope}"), "{Nope}");
    EXPECT_EQ(l.__("{Other}"), "{Other}");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Localization - no text for key \"{Nope}\""), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST_F(L10nTest, ArgumentsThatDoNotFitTheTextLeaveItUnformatted) {
    engine::LogCapture log;
    EXPECT_EQ(L10n::Instance().__(L10n::Pack("{Ok}", 1, 2)), "OK");  // extra arguments are ignored
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(L10nTest, MissingTableLogsAndKeysReadAsThemselves) {
    ZUM::Content::ContentResources::Of(engine).SetReader(
        [](std::string_view) { return std::nullopt; });
    engine::LogCapture log;
    EXPECT_EQ(L10n::Instance().__("{Ok}"), "{Ok}");
    EXPECT_TRUE(log.Contains("Localization/en-US - not found in Resources"));
}

TEST(L10nTable, HoldsEveryKeyTheCodeUsesAndEveryTextIsFormattable) {
    std::ifstream in(VANTLE_SOURCE_DIR "/assets/Localization/en-US.json");
    ASSERT_TRUE(in);
    const auto table = nlohmann::json::parse(in);
    for (const char* key : {"{Ok}", "{Cancel}", "{Continue}", "{PrivacyPolicyForceing}",
                            "{NoAdToDisplay}", "{YourRewardIsFiveFold}", "{HighScore{0}}",
                            "{Price{0}}", "{On}", "{Off}", "{Loading}", "{Loaded}"})
        EXPECT_TRUE(table.contains(key)) << key;
    for (const auto& [key, text] : table.items()) {
        ASSERT_TRUE(text.is_string()) << key;
        EXPECT_TRUE(L10n::IsTranslationText(key)) << key;
        // A key with a slot has a text with a slot, and the text formats with its arguments.
        // The reward dialog's key keeps its old name: its text says the offer's multiplier.
        if (key != "{YourRewardIsFiveFold}")
            EXPECT_EQ(L10n::HasInnerValue(key), L10n::HasInnerValue(text.get<std::string>()))
                << key;
        else
            EXPECT_TRUE(L10n::HasInnerValue(text.get<std::string>())) << key;
        EXPECT_NO_THROW((void)fmt::format(fmt::runtime(text.get<std::string>()), "1", "2")) << key;
    }
}

}  // namespace
