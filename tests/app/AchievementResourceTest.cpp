// The shipped achievement definitions: the committed resource is exactly what
// the encoding tool makes of the committed plain source, the game reads it as
// definitions, and the tool refuses what it could not ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/SaveTool.h"
#include "content/L10n.h"
#include "content/TextUtils.h"
#include "engine/core/Engine.h"
#include "engine/json/FieldJson.h"
#include "engine/resources/Resources.h"
#include "meta/achievements/AchievementSave.h"
#include "saves/FileSerializer.h"
#include "saves/SaveTestSupport.h"
#include "support/LocaleTestName.h"

namespace {

using testing_support::ReadFile;
using testing_support::SaveFileTest;
using testing_support::SourcePath;
using ZUM::Saves::FileSerializer;

std::string Plain(const std::string& locale) {
    return "assets/Achievements/plain/achievements_" + locale + ".json";
}
std::string Resource(const std::string& locale) {
    return "assets/Achievements/achievements_" + locale + ".txt";
}

class AchievementResourceTest : public SaveFileTest {};
class ShippedAchievements : public SaveFileTest,
                            public ::testing::WithParamInterface<std::string> {};

TEST_P(ShippedAchievements, TheResourceIsTheToolsOutputForThePlainSource) {
    const std::string plain = Plain(GetParam()), resource = Resource(GetParam());
    std::ostringstream err;
    ASSERT_EQ(app::TextResourceEncode(SourcePath(plain), env.folder / "made.txt", err), 0)
        << err.str();
    EXPECT_EQ(ReadFile(env.folder / "made.txt"), ReadFile(SourcePath(resource)))
        << "run: vantle --text-resource-encode " << plain << " " << resource;
    EXPECT_EQ(FileSerializer::ReadText(ReadFile(SourcePath(resource))),
              ReadFile(SourcePath(plain)));
}

TEST_P(ShippedAchievements, TheGameReadsThemAsTheDefaultsDefinitionsInItsOwnWords) {
    engine::Engine e;
    e.Service<engine::Resources>().SetRoot(SourcePath("assets"));
    const auto read = [](const std::string& locale) {
        EXPECT_TRUE(Language::L10n::Instance().SetLocale(locale));
        return engine::json::FromJsonText<ZUM::Saves::AchievementSave>(
            ZUM::Utils::TextUtils::GetFileContentsFromSerializedResourceWithLocale(
                "Achievements/achievements", "", true));
    };
    const auto reference = read("en-US");
    const auto save = read(GetParam());
    const auto& list = save.AchievementSaveObjects();
    const auto& english = reference.AchievementSaveObjects();
    ASSERT_EQ(list.size(), 4u);
    ASSERT_EQ(list.size(), english.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].id, static_cast<int>(i) + 1);
        EXPECT_EQ(list[i].collected, 0);
        EXPECT_TRUE(list[i].prize.Empty()) << "every shipped achievement pays something";
        // Only the words are the language's: the rules are the same everywhere.
        EXPECT_EQ(list[i].desiredCount, english[i].desiredCount);
        EXPECT_EQ(list[i].desiredMetaEventType, english[i].desiredMetaEventType);
        EXPECT_EQ(list[i].checkParams.Count(), english[i].checkParams.Count());
        if (GetParam() != "en-US") {
            EXPECT_NE(list[i].name, english[i].name) << GetParam();
        }
    }
    EXPECT_EQ(*list[3].checkParams.Find("toCount"), "score");
}

INSTANTIATE_TEST_SUITE_P(EveryDeclaredLocale, ShippedAchievements,
                         ::testing::ValuesIn(Language::L10n::DECLARED_LOCALES),
                         testing_support::LocaleTestName);

TEST_F(AchievementResourceTest, TheToolRefusesInputItCannotShip) {
    // The array and the object are never closed, so parsing must fail.
    testing_support::WriteFile(env.folder / "bad.json", "{\"achievementSaveObjects\": [");
    std::ostringstream err;
    EXPECT_EQ(app::TextResourceEncode(env.folder / "bad.json", env.folder / "out.txt", err), 1);
    EXPECT_NE(err.str().find("not valid JSON"), std::string::npos);
    // A refusal must leave no output behind, not even an empty file.
    EXPECT_FALSE(std::filesystem::exists(env.folder / "out.txt"));
    // A fresh stream, so the first refusal's text cannot satisfy the second check.
    std::ostringstream err2;
    EXPECT_EQ(app::TextResourceEncode(env.folder / "none.json", env.folder / "out.txt", err2), 1);
    EXPECT_NE(err2.str().find("no such file"), std::string::npos);
}

}  // namespace
