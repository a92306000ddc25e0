// The shipped achievement definitions: the committed resource is exactly what
// the encoding tool makes of the committed plain source, the game reads it as
// definitions, and the tool refuses what it could not ship.
#include <gtest/gtest.h>

#include <sstream>

#include "app/SaveTool.h"
#include "content/TextUtils.h"
#include "engine/core/Engine.h"
#include "engine/json/FieldJson.h"
#include "engine/resources/Resources.h"
#include "meta/achievements/AchievementSave.h"
#include "saves/FileSerializer.h"
#include "saves/SaveTestSupport.h"

namespace {

using testing_support::ReadFile;
using testing_support::SaveFileTest;
using testing_support::SourcePath;
using ZUM::Saves::FileSerializer;

// Relative to the source root, as is RESOURCE; SourcePath resolves both, and the failure message
// below prints them unchanged as arguments for the encoding command.
constexpr const char* PLAIN = "assets/Achievements/plain/achievements_en-US.json";
constexpr const char* RESOURCE = "assets/Achievements/achievements_en-US.txt";

// SaveFileTest supplies env.folder, where these tests put what the tool writes, so the committed
// resource is only read.
class AchievementResourceTest : public SaveFileTest {};

TEST_F(AchievementResourceTest, TheShippedResourceIsTheToolsOutputForThePlainSource) {
    std::ostringstream err;
    // Fatal on failure, because the next check reads made.txt.
    ASSERT_EQ(app::TextResourceEncode(SourcePath(PLAIN), env.folder / "made.txt", err), 0)
        << err.str();
    // Compares whole files: an edit to the plain source without encoding it again fails here.
    EXPECT_EQ(ReadFile(env.folder / "made.txt"), ReadFile(SourcePath(RESOURCE)))
        << "run: vantle --text-resource-encode " << PLAIN << " " << RESOURCE;
    // The opposite direction: the game's own reader must turn the resource back into the plain
    // source exactly, so encoder and reader have to agree.
    EXPECT_EQ(FileSerializer::ReadText(ReadFile(SourcePath(RESOURCE))),
              ReadFile(SourcePath(PLAIN)));
}

TEST_F(AchievementResourceTest, TheGameReadsTheShippedResourceAsDefinitions) {
    engine::Engine e;
    // Set before the load below, whose path is relative to the assets folder.
    e.Service<engine::Resources>().SetRoot(SourcePath("assets"));
    const std::string text = ZUM::Utils::TextUtils::GetFileContentsFromSerializedResourceWithLocale(
        "Achievements/achievements", "", true);
    const auto save = engine::json::FromJsonText<ZUM::Saves::AchievementSave>(text);
    const auto& list = save.AchievementSaveObjects();
    // Fatal, since list[3] is indexed after the loop.
    ASSERT_EQ(list.size(), 4u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Ids start at 1 and follow list order: index 0 has id 1, index 3 has id 4.
        EXPECT_EQ(list[i].id, static_cast<int>(i) + 1);
        EXPECT_EQ(list[i].collected, 0);
        EXPECT_TRUE(list[i].prize.Empty()) << "every shipped achievement pays something";
    }
    EXPECT_EQ(*list[3].checkParams.Find("toCount"), "score");
}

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
