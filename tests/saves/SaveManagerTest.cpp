// The save manager: coalesced writes in real time, reset, writes on the way
// out, and start-up with every kind of damaged save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/FieldJson.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/ReadFile.h"
#include "saves/FileSerializer.h"
#include "meta/save/ProjectSaveManager.h"
#include "saves/SaveTestSupport.h"
#include "support/Watchdog.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using testing_support::ReadFile;
using testing_support::SaveEngineTest;
using testing_support::WriteFile;
using ZUM::Managers::ProjectSaveManager;
using ZUM::Saves::FileSerializer;
using ZUM::Saves::FullSave;
using ZUM::Saves::SaveDamage;
using ZUM::Saves::SaveLoadStatus;

/// The JSON text in the save file now.
std::string FileJson() {
    // Finds the file by name in the folder that SaveEnvironment configured, so it works only while
    // `env` is alive. What comes back is the JSON with the hash and cipher layers already taken
    // off.
    return FileSerializer("GAMESAVE.json", "").Read();
}

/// A save file holding `save`'s text.
std::string FileFor(FullSave save) {
    // PrepareText gives the bytes a real write leaves on disk, so the result can be planted with
    // WriteFile before a manager starts. It needs the cipher settings that `env` installs.
    return FileSerializer::PrepareText(engine::json::ToJsonText(save));
}

// The stamp is a marker that tells which file a loaded record came from. A fresh record has 0
// here, so a marker must be some other number.
FullSave WithDayZero(std::int64_t stamp) {
    FullSave s;
    s.playerProgressSave.SetSessionDayZeroTimestamp(stamp);
    return s;
}

class SaveManagerTest : public SaveEngineTest {
  protected:
    // Only the scene is loaded here, not a manager, so that a test can first plant the files that
    // start-up is to find.
    void SetUp() override { scene.Load(); }
    ProjectSaveManager& AddManager() {
        // The manager reads the save while it is being added: its load report and record are ready
        // when this returns, with no frame run.
        return scene.CreateObject("MainManager").AddComponent<ProjectSaveManager>();
    }
    // Counting log lines tells one write from two even when both leave the same text in the file.
    // The capture must exist before the writes it is to count.
    static int Writes(const LogCapture& log) {
        return log.Count(LogLevel::Debug, "file saved: \\GAMESAVE.json");
    }
    /// The files kept aside as damaged.
    std::vector<std::filesystem::path> KeptAside() const {
        // Directory order is unspecified, so callers use the count, and index the result only
        // after asserting that it holds exactly one path.
        std::vector<std::filesystem::path> out;
        for (auto& e : std::filesystem::directory_iterator(env.folder.Path()))
            if (e.path().filename().string().find(".damaged-") != std::string::npos)
                out.push_back(e.path());
        return out;
    }
};

TEST_F(SaveManagerTest, FirstLaunchStartsFreshAndWritesTheFirstSaveAFifthOfASecondLater) {
    // The capture comes before the manager because the read made during start-up is counted below.
    LogCapture log;
    auto& m = AddManager();
    EXPECT_EQ(m.LastLoadReport().status, SaveLoadStatus::NoFile);
    EXPECT_EQ(m.CurrentSave().gameVersion, "1.0.0");
    EXPECT_EQ(log.Count(LogLevel::Debug, "file read: \\GAMESAVE.json"), 1);
    m.SaveLocal();
    // Eleven frames are about 0.183 s, just short of the delay, so a write made at once or too
    // early shows up here.
    Frames(11);
    EXPECT_FALSE(std::filesystem::exists(env.SaveFile()));
    Frames(1);  // 12 frames of 1/60 s = 0.2 s
    EXPECT_TRUE(std::filesystem::exists(env.SaveFile()));
    EXPECT_EQ(Writes(log), 1);
    EXPECT_FALSE(m.SaveScheduled());
}

TEST_F(SaveManagerTest, ABurstOfRequestsGivesOneWriteOfTheLastStateAtTheFirstRequestsTime) {
    auto& m = AddManager();
    LogCapture log;
    // The tenth request comes after nine frames. If each request restarted the delay, the write
    // would fall due at frame 21; counted from the first request it is due at frame 12, which is
    // what the two extra frames after the loop reach.
    for (int i = 1; i <= 10; ++i) {
        m.PlayerProgressSave().SetSessionDayZeroTimestamp(i);
        m.SaveLocal();
        Frames(1);  // ten requests over ten frames, all within 0.2 s of the first
    }
    EXPECT_EQ(Writes(log), 0);
    Frames(2);  // the first request's 0.2 s are up: the write is not moved later
    EXPECT_EQ(Writes(log), 1);
    // The comma in the searched text ends the number, so a stamp of 100 would not pass for 10.
    EXPECT_NE(FileJson().find("\"sessionDayZeroTimestamp\":10,"), std::string::npos);
    // Long enough for a write left over from the later requests to show: a separate delay for the
    // tenth would end at frame 21, and this runs to frame 42.
    Frames(30);
    EXPECT_EQ(Writes(log), 1);
}

TEST_F(SaveManagerTest, TheDelayRunsInRealTimeWhileGameTimeIsStopped) {
    auto& m = AddManager();
    // With a time scale of 0 a delay counted in game time would never end, and the file would not
    // appear.
    engine.Settings().timeScale = 0;
    m.SaveLocal();
    Frames(13);
    EXPECT_TRUE(std::filesystem::exists(env.SaveFile()));
}

TEST_F(SaveManagerTest, LoadSaveDataReplacesTheWholeRecordFromTheFile) {
    WriteFile(env.SaveFile(), FileFor(WithDayZero(111)));
    auto& m = AddManager();
    EXPECT_EQ(m.PlayerProgressSave().SessionDayZeroTimestamp(), 111);
    // Changed in memory only. The second file has the default false here, so a load that merged
    // into the old record instead of replacing it would leave true.
    m.PlayerProgressSave().SetStoreReviewOpened(true);
    WriteFile(env.SaveFile(), FileFor(WithDayZero(222)));
    m.LoadSaveData();
    EXPECT_EQ(m.PlayerProgressSave().SessionDayZeroTimestamp(), 222);
    EXPECT_FALSE(m.PlayerProgressSave().StoreReviewOpened());
    EXPECT_EQ(m.LastLoadReport().status, SaveLoadStatus::Loaded);
    // A record with nothing but the day-zero stamp set does not count as progress.
    EXPECT_FALSE(m.PlayerHasProgress());
}

TEST_F(SaveManagerTest, ResetLeavesAFreshRecordsTextInTheFile) {
    WriteFile(env.SaveFile(), FileFor(WithDayZero(111)));
    auto& m = AddManager();
    // The reset takes effect before it returns: record and file are both checked below without
    // running a frame.
    m.ResetSaves();
    EXPECT_EQ(m.PlayerProgressSave().SessionDayZeroTimestamp(), 0);
    FullSave fresh;
    EXPECT_EQ(FileJson(), engine::json::ToJsonText(fresh));
    // A write moves the file it replaces to the backup. The reset writes an empty text and then
    // the fresh record, so the old save with 111 is left in neither file and cannot come back as a
    // restored backup.
    EXPECT_EQ(FileSerializer::AtPath(env.BackupFile()).Read(), "");  // the reset's empty text
}

TEST_F(SaveManagerTest, PauseAndFocusLossWriteAtOnceOnlyWhenSomethingChanged) {
    auto& m = AddManager();
    Frames(1);  // platform events reach components that have started
    LogCapture log;
    m.PlayerProgressSave().SetSessionDayZeroTimestamp(5);
    m.SaveLocal();
    engine.ApplicationPause(true);  // the pending write happens now, not 0.2 s later
    EXPECT_EQ(Writes(log), 1);
    EXPECT_FALSE(m.SaveScheduled());
    Frames(20);
    EXPECT_EQ(Writes(log), 1);  // and is not made a second time

    // Neither losing focus, nor resuming, nor regaining focus may write while the record equals
    // what is already in the file.
    engine.ApplicationFocus(false);  // nothing changed since
    engine.ApplicationPause(false);
    engine.ApplicationFocus(true);
    EXPECT_EQ(Writes(log), 1);

    // No SaveLocal call follows, so the manager has to notice by itself that the record differs
    // from the last one written.
    m.PlayerProgressSave().SetSessionDayZeroTimestamp(6);  // earned but not yet saved
    engine.ApplicationFocus(false);
    EXPECT_EQ(Writes(log), 2);
    EXPECT_NE(FileJson().find("\"sessionDayZeroTimestamp\":6,"), std::string::npos);
}

TEST_F(SaveManagerTest, AFailedWriteIsReportedAndTheNextRequestWritesAgain) {
    auto& m = AddManager();
    LogCapture log;
    {
        // The frames run inside this block because the fault must still be active when the delayed
        // write is made, not just when it is requested.
        engine::ScopedAtomicWriteFault fault(engine::AtomicWriteStep::CreateTemp);
        m.SaveLocal();
        Frames(13);
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "Save failed: cannot create "), 1);
    EXPECT_TRUE(log.Contains("; the next save request tries again"));
    EXPECT_FALSE(m.LastWriteError().empty());
    EXPECT_FALSE(std::filesystem::exists(env.SaveFile()));
    // The record has not changed since the failure. That this request still writes shows that a
    // failed write does not count as saved; success then clears the stored error.
    m.SaveLocal();
    Frames(13);
    EXPECT_TRUE(std::filesystem::exists(env.SaveFile()));
    EXPECT_TRUE(m.LastWriteError().empty());
}

TEST_F(SaveManagerTest, ADuplicateManagerIsDestroyedWithoutWritingItsEmptyRecord) {
    WriteFile(env.SaveFile(), FileFor(WithDayZero(777)));
    auto& m = AddManager();
    LogCapture log;
    // The second manager must give way to the first. If it wrote its own record on the way out, as
    // a manager does when it ends, the player's 777 would be replaced by an empty save.
    scene.CreateObject("Other").AddComponent<ProjectSaveManager>();
    EXPECT_EQ(log.Count(LogLevel::Error, "Duplicate manager SaveManager - Destroy action"), 1);
    EXPECT_EQ(Writes(log), 0);
    EXPECT_EQ(ProjectSaveManager::Instance(), &m);
    EXPECT_NE(FileJson().find("\"sessionDayZeroTimestamp\":777,"), std::string::npos);
}

// Has no engine of its own, so a test can build and end one inside its body and read the file
// afterwards. The environment outlives that engine, which the write at teardown depends on.
class SaveManagerQuit : public testing_support::SaveFileTest {};

TEST_F(SaveManagerQuit, QuittingWritesWhatWasEarnedAndAPendingWrite) {
    {
        engine::Engine e;
        e.GetScene().Load();
        auto& m = e.GetScene().CreateObject("MainManager").AddComponent<ProjectSaveManager>();
        m.PlayerProgressSave().SetSessionDayZeroTimestamp(42);
        m.SaveLocal();
        // One frame is far less than the 0.2 s delay, so the text found below can only come from
        // the teardown.
        e.RunFrame(1.0 / 60);
    }  // the engine ends: the scene is torn down before the 0.2 s are up
    EXPECT_NE(FileSerializer("GAMESAVE.json", "").Read().find("\"sessionDayZeroTimestamp\":42,"),
              std::string::npos);
    {
        // A second run on the same folder: it loads the save with 42 and changes another field,
        // without asking for a save.
        engine::Engine e;
        e.GetScene().Load();
        auto& m = e.GetScene().CreateObject("MainManager").AddComponent<ProjectSaveManager>();
        m.PlayerProgressSave().SetStoreReviewOpened(true);  // no save requested at all
    }
    EXPECT_NE(FileSerializer("GAMESAVE.json", "").Read().find("\"storeReviewOpened\":true"),
              std::string::npos);
}

TEST_F(SaveManagerQuit, WithoutAFolderNothingIsWrittenAndTheGameGoesOn) {
    // Undoes the folder that the fixture has just set, before the engine exists, so that start-up
    // itself meets the missing setting.
    ZUM::Saves::SaveLocation::SetPersistentDataFolder({});
    LogCapture log;
    {
        engine::Engine e;
        e.GetScene().Load();
        auto& m = e.GetScene().CreateObject("MainManager").AddComponent<ProjectSaveManager>();
        EXPECT_EQ(m.LastLoadReport().status, SaveLoadStatus::NotConfigured);
        m.SaveLocal();
        // Fifteen frames go past the delay of twelve, so the write is really attempted and fails.
        for (int i = 0; i < 15; ++i) e.RunFrame(1.0 / 60);
    }
    EXPECT_EQ(
        log.Count(LogLevel::Error, "Save not loaded: the persistent data folder is not configured"),
        1);
    // Counted after the engine has ended: the timed write reports the problem once, and the
    // teardown adds no second error.
    EXPECT_EQ(log.Count(LogLevel::Error, "Save not written: "), 1);
    EXPECT_TRUE(std::filesystem::is_empty(env.folder.Path()));
}

// --- start-up with a damaged save -------------------------------------------------------

struct Damaged {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    // A function and not a ready string: the table is set up before any test runs, while the
    // cipher settings that PrepareText needs are installed only by the fixture. The bytes are
    // therefore built inside the test.
    std::string (*bytes)();
    SaveDamage damage;
};

std::string GoodFile() {
    return FileFor(WithDayZero(300));
}
// The character always changes: an 'a' becomes 'b' and anything else becomes 'a'. Both are valid
// in a hex hash and in base64, so the form stays right and only the content is wrong. `at` must
// lie inside the text.
std::string Flip(std::string s, std::size_t at) {
    s[at] = s[at] == 'a' ? 'b' : 'a';
    return s;
}

// Positions follow the layout of a prepared file: a 40-character hash, one more character, then
// base64 from index 41. Index 3 hits the hash, 45 and 50 hit the base64, and a cut at 70 leaves 29
// base64 characters, which is no multiple of four. An empty file counts as damage, unlike a
// missing one. The JSON cases go through PrepareText, so their outer layers are right and only the
// content is refused.
const Damaged DAMAGED[] = {
    {"WrongHash", [] { return Flip(GoodFile(), 3); }, SaveDamage::HashMismatch},
    {"UpperCaseHash",
     [] {
         std::string s = GoodFile();
         // Only the letter case of the hash changes, so this expects the comparison to be
         // case-sensitive.
         for (std::size_t i = 0; i < 40; ++i) s[i] = static_cast<char>(std::toupper(s[i]));
         return s;
     },
     SaveDamage::HashMismatch},
    {"BadBase64", [] { return Flip(GoodFile(), 45).replace(50, 1, "%"); },
     SaveDamage::Undecipherable},
    {"NotWholeBlocks",
     [] {
         // Keeps the hash and the character after it, and puts valid base64 behind them: eight
         // characters with two of padding carry 4 bytes, too few for a whole cipher block.
         std::string s = GoodFile();
         return s.substr(0, 41) + "QUFBQQ==\n";
     },
     SaveDamage::Undecipherable},
    {"Truncated", [] { return GoodFile().substr(0, 70); }, SaveDamage::Undecipherable},
    {"Empty", [] { return std::string(); }, SaveDamage::Undecipherable},
    {"Huge", [] { return std::string(FileSerializer::MAX_FILE_BYTES + 10, 'A'); },
     SaveDamage::TooLarge},
    {"InvalidJson", [] { return FileSerializer::PrepareText("{\"gameVersion\":"); },
     SaveDamage::InvalidJson},
    {"NotAnObject", [] { return FileSerializer::PrepareText("[1,2,3]"); }, SaveDamage::InvalidJson},
    // Deep enough to overflow the stack when the record is copied or written back.
    {"NestedFiftyThousandDeep",
     [] {
         // The text is 100,006 characters long and well-formed, so it is the depth that must be
         // refused, not the size or the syntax.
         return FileSerializer::PrepareText("{\"x\":" + std::string(50000, '[') +
                                            std::string(50000, ']') + "}");
     },
     SaveDamage::InvalidJson},
};

class DamagedSaveAtStartUp : public SaveManagerTest,
                             public ::testing::WithParamInterface<Damaged> {};

TEST_P(DamagedSaveAtStartUp, WithoutABackupKeepsTheFileAsideAndStartsFresh) {
    const std::string bad = GetParam().bytes();
    WriteFile(env.SaveFile(), bad);
    LogCapture log;
    auto& m = AddManager();
    const auto& report = m.LastLoadReport();
    EXPECT_EQ(report.status, SaveLoadStatus::StartedFresh);
    EXPECT_EQ(report.damage, GetParam().damage) << report.detail;
    EXPECT_TRUE(report.Recovered());
    EXPECT_EQ(m.PlayerProgressSave().SessionDayZeroTimestamp(), 0);
    // An assertion that stops the test, because the next line indexes the list.
    ASSERT_EQ(KeptAside().size(), 1u);
    EXPECT_EQ(KeptAside()[0], report.keptAs);
    EXPECT_THAT(report.keptAs.filename().string(),
                ::testing::MatchesRegex(R"(GAMESAVE\.json\.damaged-[0-9]{8}T[0-9]{6}Z)"))
        << report.keptAs;
    EXPECT_EQ(ReadFile(report.keptAs), bad);  // never deleted, never changed
    EXPECT_EQ(log.Count(LogLevel::Error, "Save file " + env.SaveFile().string() + " is damaged ("),
              1);
    EXPECT_TRUE(log.Contains("; no backup; starting from a fresh save"));
    // The fresh record is written at once, so the player's acceptance stays on disk.
    EXPECT_EQ(FileJson(), engine::json::ToJsonText(*std::make_unique<FullSave>()));
    m.LoadSaveData();  // start-up's second read finds a good file
    EXPECT_EQ(m.LastLoadReport().status, SaveLoadStatus::Loaded);
}

TEST_P(DamagedSaveAtStartUp, WithAGoodBackupRestoresItAndWritesItBack) {
    WriteFile(env.SaveFile(), GetParam().bytes());
    // Three stamps tell the outcomes apart: 123 for the backup, 300 for the damaged file's content
    // and 0 for a fresh record.
    WriteFile(env.BackupFile(), FileFor(WithDayZero(123)));
    LogCapture log;
    auto& m = AddManager();
    EXPECT_EQ(m.LastLoadReport().status, SaveLoadStatus::RestoredFromBackup);
    EXPECT_EQ(m.PlayerProgressSave().SessionDayZeroTimestamp(), 123);
    EXPECT_TRUE(log.Contains("; restored the backup " + env.BackupFile().string()));
    EXPECT_NE(FileJson().find("\"sessionDayZeroTimestamp\":123,"), std::string::npos);
    // Only the damaged file was moved aside; the good backup is not treated as damaged.
    EXPECT_EQ(KeptAside().size(), 1u);
}

TEST_P(DamagedSaveAtStartUp, WithADamagedBackupKeepsBothAsideAndStartsFresh) {
    WriteFile(env.SaveFile(), GetParam().bytes());
    WriteFile(env.BackupFile(), Flip(GoodFile(), 0));
    LogCapture log;
    auto& m = AddManager();
    EXPECT_EQ(m.LastLoadReport().status, SaveLoadStatus::StartedFresh);
    EXPECT_EQ(m.LastLoadReport().backupDamage, SaveDamage::HashMismatch);
    EXPECT_TRUE(log.Contains("; the backup is damaged too (hash mismatch), kept it as "));
    // Both files are moved during one start-up, usually within the same second, so the time in the
    // name cannot be all that tells them apart. If the names were equal, one file would replace
    // the other and the count would be 1.
    EXPECT_EQ(KeptAside().size(), 2u);
    EXPECT_EQ(m.PlayerProgressSave().SessionDayZeroTimestamp(), 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, DamagedSaveAtStartUp, ::testing::ValuesIn(DAMAGED),
                         [](const auto& p) { return std::string(p.param.name); });

// --- start-up with some values that do not fit -------------------------------------------

struct BadValue {
    const char* name;
    const char* pointer;  // where in the realistic save the bad value goes
    const char* bad;      // its JSON
    const char* after;    // what is read there instead (JSON; "" when the element is left out)
};

// A value that does not fit gives way to its default and is neither clamped nor rounded:
// 2147483648, one over the limit, becomes 0 and not 2147483647, and 1.5 becomes 0 and not 1. The
// default is not 0 everywhere; an unlock time falls back to -1. Each pointer must name a place
// that exists in the realistic save.
const BadValue BAD_VALUES[] = {
    {"VersionNotAString", "/gameVersion", "7", R"("1.0.0")"},
    {"DayZeroAString", "/playerProgressSave/sessionDayZeroTimestamp", R"("soon")", "0"},
    {"ReviewOpenedAString", "/playerProgressSave/storeReviewOpened", R"("yes")", "false"},
    {"ProgressNotAnObject", "/playerProgressSave", "[]",
     R"({"sessionDayZeroTimestamp":0,"sessionPreviousTimestamp":0,)"
     R"("storeReviewPreviousTimestamp":0,"storeReviewOpened":false})"},
    {"CoinsOutOfRange", "/currencySave/currency/0/value", "1e300", "0"},
    {"CoinsOverTheInt32Limit", "/currencySave/currency/0/value", "2147483648", "0"},
    {"CoinsAString", "/currencySave/currency/0/value", R"("many")", "0"},
    {"CurrencyIdANumber", "/currencySave/currency/0/id", "3", R"("")"},
    {"AchievementCountAFraction", "/achievements/achievementSaveObjects/1/collected", "1.5", "0"},
    {"AchievementPrizeNotAnObject", "/achievements/achievementSaveObjects/0/prize", "true",
     R"({"items":[]})"},
    {"ItemUnlockTimeAnObject", "/inventorySave/itemSets/0/items/2/unlockTime", "{}", "-1"},
    {"SelectedItemANumber", "/inventorySave/itemSets/0/selectedItemId", "5", R"("")"},
    {"ItemNotAnObject", "/inventorySave/itemSets/0/items/1", "7", ""},
};

class SomeValuesDoNotFit : public SaveManagerTest,
                           public ::testing::WithParamInterface<BadValue> {};

/// The realistic save with the case's bad value, and what a good read of it gives.
std::pair<std::string, std::string> WithBadValue(const BadValue& c) {
    using nlohmann::ordered_json;
    // The ordered form keeps the keys as they stand in the file. The results are compared as text,
    // and the plain json type would sort the keys.
    const ordered_json good = ordered_json::parse(
        ReadFile(testing_support::SourcePath("tests/saves/golden/realistic.json")));
    ordered_json bad = good, expected = good;
    const ordered_json::json_pointer at(c.pointer);
    bad[at] = ordered_json::parse(c.bad);
    // An empty `after` means that the element disappears. For /inventorySave/itemSets/0/items/1
    // the parent pointer gives the items array and the last part gives index 1, which is erased,
    // so later items move up by one.
    if (*c.after)
        expected[at] = ordered_json::parse(c.after);
    else
        expected[at.parent_pointer()].erase(std::stoul(at.back()));
    return {bad.dump(), expected.dump()};
}

TEST_P(SomeValuesDoNotFit, OnlyThatValueTakesItsDefaultAndACopyIsKeptAside) {
    const auto [bad, expected] = WithBadValue(GetParam());
    const std::string file = FileSerializer::PrepareText(bad);
    WriteFile(env.SaveFile(), file);
    LogCapture log;
    auto& m = AddManager();
    const auto& report = m.LastLoadReport();
    EXPECT_EQ(report.status, SaveLoadStatus::Loaded);
    EXPECT_FALSE(report.Recovered());
    // One misfit is one repair, even where a whole object is replaced and several fields take
    // their defaults with it.
    EXPECT_EQ(report.repairedFields.size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "Save file " + env.SaveFile().string() +
                                             " has 1 value that does not fit ("),
              1);
    // The copy is the file as it was; the file itself now holds the repaired record.
    ASSERT_EQ(KeptAside().size(), 1u);
    EXPECT_EQ(ReadFile(KeptAside()[0]), file);
    // Comparing the whole record shows that the values around the bad one were kept.
    EXPECT_EQ(engine::json::ToJsonText(m.CurrentSave()), expected);
    EXPECT_EQ(FileJson(), expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, SomeValuesDoNotFit, ::testing::ValuesIn(BAD_VALUES),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SaveManagerTest, ADamagedFileThatCannotBeMovedAsideIsNeverOverwritten) {
    // The "save" is a directory (unreadable as a file) in a folder where nothing can be
    // renamed (mode 0500). Root ignores folder modes, so the test is skipped there.
    std::filesystem::create_directory(env.SaveFile());
    // Gives the directory some content, so that a plain remove cannot clear it out of the way.
    WriteFile(env.SaveFile() / "inside", "x");
    // Comes after the planting, which needs a writable folder. Without write permission on the
    // folder, its entries cannot be renamed.
    ASSERT_EQ(::chmod(env.folder.Path().c_str(), 0500), 0);
    const bool rootIgnoresModes = ::geteuid() == 0;
    LogCapture log;
    // Only start-up meets the locked folder. The mode is restored right after it, so that the
    // temporary folder can be cleaned up even if the test is skipped, and so that the save request
    // below is held back by the manager's own block and not by the folder.
    auto& m = AddManager();
    ::chmod(env.folder.Path().c_str(), 0700);
    if (rootIgnoresModes) GTEST_SKIP() << "running as root: folder modes do not stop renames";
    EXPECT_TRUE(m.LastLoadReport().writesBlocked);
    m.SaveLocal();
    Frames(13);
    EXPECT_TRUE(std::filesystem::is_directory(env.SaveFile()));
}

// A save that may not be opened (no permission) or is not a file (a FIFO) is not
// damage: the player's progress is left where it is, never written over for the
// rest of the run, and the log says so.
class UnopenableSaveAtStartUp : public SaveManagerTest,
                                public ::testing::WithParamInterface<bool> {};

TEST_P(UnopenableSaveAtStartUp, IsLeftInPlaceAndSavingIsOffForTheRun) {
    testsupport::Watchdog watchdog;  // a FIFO opened for reading would block for ever
    const bool fifo = GetParam();
    const std::string good = FileFor(WithDayZero(77));
    if (fifo)
        ASSERT_EQ(::mkfifo(env.SaveFile().c_str(), 0600), 0);
    else
        WriteFile(env.SaveFile(), good);
    // Injecting the error makes the case work for root too, whom file modes do not stop. The
    // optional keeps the fault active to the end of the test, and leaves it out for the FIFO.
    std::optional<engine::ScopedReadFault> denied;
    if (!fifo) denied.emplace(env.SaveFile(), EACCES);
    LogCapture log;
    auto& m = AddManager();
    EXPECT_EQ(m.LastLoadReport().status, SaveLoadStatus::NotOpened);
    EXPECT_TRUE(m.LastLoadReport().writesBlocked);
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "Save not loaded: cannot open " + env.SaveFile().string() + ": "),
              1);
    EXPECT_TRUE(log.Contains(fifo ? "not a regular file" : "Permission denied"));
    EXPECT_TRUE(log.Contains("it is left as it is, and saving is off for this run"));
    m.PlayerProgressSave().SetSessionDayZeroTimestamp(5);
    m.SaveLocal();
    Frames(13);
    // A reset normally writes at once, so it has to respect the block as well as the delayed save
    // does.
    m.ResetSaves();
    EXPECT_EQ(Writes(log), 0);
    if (fifo)
        EXPECT_EQ(std::filesystem::status(env.SaveFile()).type(), std::filesystem::file_type::fifo);
    else
        EXPECT_EQ(ReadFile(env.SaveFile()), good);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(env.folder.Path()))
        names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"GAMESAVE.json"}) << "nothing moved aside or added";
}

INSTANTIATE_TEST_SUITE_P(Forms, UnopenableSaveAtStartUp, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Fifo" : "NoPermission"; });

}  // namespace
