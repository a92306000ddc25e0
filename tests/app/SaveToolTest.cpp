// The support tools behind --save-decode and --save-encode, and the start-up
// set-up of the save system.
#include <gtest/gtest.h>

#include <sstream>

#include "app/SaveTool.h"
#include "engine/core/Engine.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/AppInfo.h"
#include "saves/FileSerializer.h"
#include "saves/SaveTestSupport.h"

namespace {

using testing_support::ReadFile;
using testing_support::SaveFileTest;
using testing_support::SourcePath;
using testing_support::WriteFile;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own. What they
// write goes under the fixture's env.folder.
class SaveToolTest : public SaveFileTest {};

// The tool prints the stored text followed by one line break, so the expected output is the golden
// JSON plus "\n", compared exactly.
TEST_F(SaveToolTest, DecodePrintsTheJsonOfAGoodFile) {
    std::ostringstream out, err;
    EXPECT_EQ(app::SaveDecode(SourcePath("tests/saves/golden/realistic.save"), out, err), 0);
    EXPECT_EQ(out.str(), ReadFile(SourcePath("tests/saves/golden/realistic.json")) + "\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(SaveToolTest, DecodeFailsWithTheErrorForDamagedOrMissingFiles) {
    std::string bytes = ReadFile(SourcePath("tests/saves/golden/first_day.save"));
    // Picks a replacement that differs from the byte already there: 'a' becomes 'b', and anything
    // else becomes 'a'. The damage is therefore real whatever the golden file starts with.
    bytes[0] = bytes[0] == 'a' ? 'b' : 'a';
    WriteFile(env.folder / "bad.save", bytes);
    std::ostringstream out, err;
    EXPECT_EQ(app::SaveDecode(env.folder / "bad.save", out, err), 1);
    EXPECT_EQ(err.str(), "vantle: " + (env.folder / "bad.save").string() + " corrupted\n");
    EXPECT_EQ(out.str(), "");
    // Fresh streams, so the message about the damaged file cannot satisfy the check for the
    // missing one.
    std::ostringstream out2, err2;
    EXPECT_EQ(app::SaveDecode(env.folder / "none.save", out2, err2), 1);
    EXPECT_NE(err2.str().find("no such file"), std::string::npos);
}

TEST_F(SaveToolTest, EncodeWritesAFileThatDecodesToTheSameText) {
    const auto json = SourcePath("tests/saves/golden/first_day.json");
    std::ostringstream err;
    ASSERT_EQ(app::SaveEncode(json, env.folder / "out.save", err), 0) << err.str();
    EXPECT_EQ(ReadFile(env.folder / "out.save"),
              ReadFile(SourcePath("tests/saves/golden/first_day.save")));
    // A second encode to the same path moves the earlier file to out.save.bak. The backup must
    // therefore equal the first_day save written above, byte for byte.
    ASSERT_EQ(app::SaveEncode(SourcePath("tests/saves/golden/fullsave.json"),
                              env.folder / "out.save", err),
              0);
    EXPECT_EQ(ReadFile(env.folder / "out.save.bak"),
              ReadFile(SourcePath("tests/saves/golden/first_day.save")));
}

TEST_F(SaveToolTest, EncodeRefusesTextTheGameWouldTreatAsDamaged) {
    // Three kinds of bad text: JSON that breaks off, a gameVersion that is a number, and an array
    // where an object is expected.
    for (const char* text : {"{\"gameVersion\":", "{\"gameVersion\":7}", "[]"}) {
        WriteFile(env.folder / "in.json", text);
        std::ostringstream err;
        EXPECT_EQ(app::SaveEncode(env.folder / "in.json", env.folder / "out.save", err), 1) << text;
        EXPECT_NE(err.str().find("in.json: "), std::string::npos) << err.str();
        // A refusal must come before anything is written, so no output file may appear.
        EXPECT_FALSE(std::filesystem::exists(env.folder / "out.save"));
    }
    std::ostringstream err;
    EXPECT_EQ(app::SaveEncode(env.folder / "missing.json", env.folder / "out.save", err), 1);
}

TEST_F(SaveToolTest, EncodeRefusesNestingTheGameWouldRefuseToRead) {
    // The brackets balance, so the text is well-formed JSON and only its depth can be refused:
    // 50000 arrays inside one object, against a limit of 256 levels.
    WriteFile(env.folder / "in.json",
              "{\"x\":" + std::string(50000, '[') + std::string(50000, ']') + "}");
    std::ostringstream err;
    EXPECT_EQ(app::SaveEncode(env.folder / "in.json", env.folder / "out.save", err), 1);
    EXPECT_NE(err.str().find("nest more than 256 levels deep"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(env.folder / "out.save"));
}

TEST_F(SaveToolTest, TheWriteLoopWritesBothTextsInTurnAndSaysWhenItIsWriting) {
    const auto a = SourcePath("tests/saves/golden/first_day.json");
    const auto b = SourcePath("tests/saves/golden/realistic.json");
    const auto out = env.folder / "loop.save";
    std::ostringstream progress, err;
    ASSERT_EQ(app::SaveWriteLoop(a, b, out, 3, progress, err), 0) << err.str();
    // With three writes the texts go a, b, a. The file therefore ends as first_day, and its backup
    // holds realistic from the second write.
    EXPECT_EQ(progress.str(), "begin 1\nend 1\nbegin 2\nend 2\nbegin 3\nend 3\n");
    EXPECT_EQ(ReadFile(out), ReadFile(SourcePath("tests/saves/golden/first_day.save")));
    EXPECT_EQ(ReadFile(env.folder / "loop.save.bak"),
              ZUM::Saves::FileSerializer::PrepareText(ReadFile(b)));
    // The second text is missing although the first is good. Empty progress shows that both are
    // checked before the first write begins.
    std::ostringstream none, bad;
    EXPECT_EQ(app::SaveWriteLoop(a, env.folder / "missing.json", out, 3, none, bad), 1);
    EXPECT_EQ(none.str(), "") << "nothing is written unless both texts are good";
}

TEST_F(SaveToolTest, ConfigureSavesSetsTheFolderTheVersionAndTheCipher) {
    // Removes any cipher already installed, so that the Installed check below proves
    // ConfigureSaves put one in.
    ZUM::Saves::SaveCipherSettings::Uninstall();
    ASSERT_TRUE(app::ConfigureSaves(env.folder / "data"));
    EXPECT_EQ(ZUM::Saves::SaveLocation::PersistentDataFolder(), env.folder / "data");
    EXPECT_EQ(ZUM::Saves::SaveLocation::ApplicationVersion(), VANTLE_VERSION);
    EXPECT_TRUE(ZUM::Saves::SaveCipherSettings::Installed());
    EXPECT_TRUE(std::filesystem::is_directory(env.folder / "data"));
}

TEST_F(SaveToolTest, ConfigureSavesCanTakeTheEnginesFolderAndVersion) {
    engine::Engine e;
    // ConfigureSaves(e) takes the folder and the version from these two services, so both must be
    // set before the call.
    e.Service<engine::AppFolders>().SetDataDir(env.folder / "run");
    e.Service<engine::AppInfo>().SetVersion("3.2.1");
    ASSERT_TRUE(app::ConfigureSaves(e));
    EXPECT_EQ(ZUM::Saves::SaveLocation::PersistentDataFolder(), env.folder / "run");
    EXPECT_EQ(ZUM::Saves::SaveLocation::ApplicationVersion(), "3.2.1");
}

}  // namespace
