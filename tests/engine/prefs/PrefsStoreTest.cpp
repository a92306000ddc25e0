/*
 * Runs the preferences store against real files in a temporary folder and checks what a second
 * store reads back, what lies in the folder and what was logged. A file can be whole, damaged as a
 * whole, damaged in one entry or impossible to open, and the tests pin a different outcome for
 * each. Scoped fault objects make a chosen read or write step fail until they leave scope, so the
 * order and nesting of locals decide which saves fail. A store also saves unsaved changes when it
 * ends, so its lifetime matters as much as the calls made on it.
 */
#include "engine/prefs/PrefsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <memory>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/ReadFile.h"
#include "engine/prefs/PrefsFlusher.h"
#include "support/TempFolder.h"
#include "support/Watchdog.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PrefsStore;
using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

// Matches by name prefix only. Directory order is unspecified, so callers check that there is
// exactly one copy before they use the first.
std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().starts_with("prefs.json.damaged-"))
            out.push_back(e.path());
    return out;
}

// GoogleTest builds a new fixture for each test, so no test sees another's files. The folder is a
// member and outlives the stores local to a test body, which may still write to it as they end.
class PrefsStoreTest : public ::testing::Test {
  protected:
    // Only builds the path. Nothing exists there until a test writes it or a store saves.
    std::filesystem::path File() const { return dir / "prefs.json"; }
    TempFolder dir;
};

TEST_F(PrefsStoreTest, ValuesSurviveASaveAndAReloadInANewStore) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    {
        PrefsStore store;
        store.Open(File());
        store.SetInt("isFirstTime", 0);
        store.SetInt("min", std::numeric_limits<std::int32_t>::min());
        store.SetInt("max", std::numeric_limits<std::int32_t>::max());
        store.SetFloat("music", 0.1f);
        // 1e-38 is below the smallest normal float, about 1.18e-38, so it is held as a subnormal.
        // Writing too few digits or flushing it to zero would show here.
        store.SetFloat("tiny", 1e-38f);
        // JSON has no number for NaN or the infinities, so these need a form of their own in the
        // file.
        store.SetFloat("nan", nan);
        store.SetFloat("-inf", -inf);
        store.SetString("highscores", "AQAAAAA=");
        store.SetString("quoted \"key\"", "line\nbreak, \"quotes\", ünïcödé");
        store.SetString("", "");
        store.SetInt("gone", 5);
        store.DeleteKey("gone");
        EXPECT_TRUE(store.Dirty());
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.Dirty());
    }
    PrefsStore again;
    again.Open(File());
    // Eleven keys were set and one was deleted.
    EXPECT_EQ(again.Count(), 10u);
    // The default given here is 1 and the stored value 0, so a lost entry cannot pass for a kept
    // one.
    EXPECT_EQ(again.GetInt("isFirstTime", 1), 0);
    EXPECT_EQ(again.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(again.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(again.GetFloat("music"), 0.1f) << "floats come back bit for bit";
    EXPECT_EQ(again.GetFloat("tiny"), 1e-38f);
    // NaN compares unequal to itself, so an equality check would fail even on a correct reload.
    EXPECT_TRUE(std::isnan(again.GetFloat("nan")));
    EXPECT_EQ(again.GetFloat("-inf"), -inf);
    EXPECT_EQ(again.GetString("highscores"), "AQAAAAA=");
    EXPECT_EQ(again.GetString("quoted \"key\""), "line\nbreak, \"quotes\", ünïcödé");
    EXPECT_TRUE(again.HasKey(""));
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(again.TypeOf("music"), PrefsStore::ValueType::Float);
    EXPECT_EQ(again.TypeOf("gone"), std::nullopt);
    // Loading is not a change. If it were, each start would lead to a needless write.
    EXPECT_FALSE(again.Dirty());
}

TEST_F(PrefsStoreTest, AbsentKeysGiveTheDefaults) {
    PrefsStore store;
    store.Open(File());  // no file yet: empty, nothing logged
    EXPECT_EQ(store.GetInt("sounds", 1), 1);
    EXPECT_EQ(store.GetInt("sounds"), 0);
    EXPECT_EQ(store.GetFloat("music", 1.0f), 1.0f);
    EXPECT_EQ(store.GetString("name", "x"), "x");
    EXPECT_FALSE(std::filesystem::exists(File())) << "opening writes nothing";
}

// The report is held back after the first mismatched read and armed again by a write to the key.
// Here the int read logs, the string read and the second int read stay silent, then SetString lets
// the float read log once more.
TEST_F(PrefsStoreTest, WrongTypeGivesTheDefaultAndIsReportedOncePerWrite) {
    PrefsStore store;
    store.SetFloat("music", 1.0f);
    LogCapture log;
    EXPECT_EQ(store.GetInt("music", 7), 7);
    EXPECT_EQ(store.GetString("music", "d"), "d");
    // Two mismatched reads gave one entry, and its text names int because GetInt came first.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Entries()[0].message,
              "Preference \"music\" holds a float value, not a int; the default is used");
    store.GetInt("music");
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "repeated reads do not flood the log";
    store.SetString("music", "loud");  // a write may change the type
    EXPECT_EQ(store.GetString("music"), "loud");
    store.GetFloat("music");
    EXPECT_EQ(log.Count(LogLevel::Error, "Preference \"music\" holds a string value, not a float"),
              1);
}

TEST_F(PrefsStoreTest, FlushWritesOnlyWhenSomethingChanged) {
    PrefsStore store;
    store.Open(File());
    // True means that nothing is left unsaved, not that a file exists.
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(std::filesystem::exists(File()));
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(std::filesystem::exists(File()));
    // The file goes without the store being told. Flush looks at its own record of changes and not
    // at the disk, so it does not put the file back.
    std::filesystem::remove(File());
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing changed since the last save";
    EXPECT_TRUE(store.Save()) << "an explicit save always writes";
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(PrefsStoreTest, UnsavedChangesAreWrittenWhenTheStoreEnds) {
    {
        PrefsStore store;
        store.Open(File());
        // No Save follows: the end of this scope destroys the store, and that alone must write the
        // value.
        store.SetInt("highscore", 30);
    }
    PrefsStore again;
    again.Open(File());
    EXPECT_EQ(again.GetInt("highscore"), 30);
}

TEST_F(PrefsStoreTest, PauseAndFocusLossSaveThroughTheFlusher) {
    struct Case {
        const char* name;
        void (*event)(engine::Engine&);
    };
    const Case cases[] = {
        {"pause", [](engine::Engine& e) { e.ApplicationPause(true); }},
        {"focus lost", [](engine::Engine& e) { e.ApplicationFocus(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case would otherwise find the file saved by the first. Removing a file that
        // does not exist is not an error, so the first case passes too.
        std::filesystem::remove(File());
        engine::Engine eng;
        // The test calls neither Save nor Flush, so this component has to carry the engine's
        // events to the store.
        eng.GetScene().CreateObject("main").AddComponent<engine::PrefsFlusher>();
        eng.GetScene().Load();
        eng.RunFrame(1.0 / 60);
        auto& store = eng.Service<PrefsStore>();
        store.Open(File());
        store.SetInt("sounds", 0);
        eng.ApplicationPause(false);
        eng.ApplicationFocus(true);
        EXPECT_FALSE(std::filesystem::exists(File())) << "resuming and gaining focus save nothing";
        c.event(eng);
        EXPECT_FALSE(store.Dirty());
        // Reads the file while the engine and its store are still alive, so the save made when a
        // store ends cannot be what wrote it.
        PrefsStore reread;
        reread.Open(File());
        EXPECT_EQ(reread.GetInt("sounds", 1), 0);
    }
}

// The contents are a std::string because some cases are joined from pieces or run to over a
// megabyte. The reason is text that the logged error must contain.
struct DamagedCase {
    const char* name;
    std::string contents;
    const char* reason;
};

class PrefsStoreDamagedTest : public PrefsStoreTest,
                              public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(PrefsStoreDamagedTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const DamagedCase& c = GetParam();
    WriteFile(File(), c.contents);
    LogCapture log;
    PrefsStore store;
    store.Open(File());
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_FALSE(std::filesystem::exists(File()));
    const auto copies = DamagedCopies(dir.Path());
    ASSERT_EQ(copies.size(), 1u);
    // MatchesRegex must match the whole name, so anything after the final Z would fail.
    EXPECT_THAT(copies[0].filename().string(),
                ::testing::MatchesRegex(R"(prefs\.json\.damaged-[0-9]{8}T[0-9]{6}Z)"))
        << copies[0] << ": named like a damaged save, with the UTC time";
    EXPECT_EQ(ReadFile(copies[0]), c.contents) << "the damaged file is kept as it was";
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(c.reason)) << log.Entries()[0].message;
    EXPECT_TRUE(log.Contains(copies[0].string()));

    // Moving the damaged file aside leaves the path free, so the same store can save there at
    // once. The reload then finds a good file and must not make a second copy.
    store.SetInt("sounds", 1);
    ASSERT_TRUE(store.Save());
    PrefsStore again;
    again.Open(File());
    EXPECT_EQ(again.GetInt("sounds"), 1);
    EXPECT_EQ(DamagedCopies(dir.Path()).size(), 1u);
}

// Stops right after the values key, so whoever uses it adds the values object and the brace that
// closes the file.
const std::string kHead = R"({"format":"vantle-prefs","version":1,"values":)";

// Truncated leaves two braces open: the file's own and that of the values. NestedTooDeep is
// balanced JSON, so only its 300 nested arrays, over the 256 allowed, can be refused. OverTheLimit
// is one byte longer than 1048576. The names become part of the test names, so they must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, PrefsStoreDamagedTest,
    ::testing::Values(
        DamagedCase{"Empty", "", "not valid JSON"},
        DamagedCase{"Garbage", "\x01\x02garbage\xff", "not valid JSON"},
        DamagedCase{"Truncated", kHead + R"({"a":{"int":1})", "not valid JSON"},
        DamagedCase{"OtherJson", R"([1,2,3])", "not a preferences file"},
        DamagedCase{"NewerVersion", R"({"format":"vantle-prefs","version":2,"values":{}})",
                    "version is not supported"},
        DamagedCase{"NoValues", R"({"format":"vantle-prefs","version":1})", "has no values"},
        DamagedCase{
            "NestedTooDeep",
            kHead + R"({"a":{"string":)" + std::string(300, '[') + std::string(300, ']') + "}}}",
            "nest more than 256 levels deep"},
        // Refused before it is read: a huge file costs neither time nor memory.
        DamagedCase{"OverTheLimit", std::string(PrefsStore::MAX_FILE_BYTES + 1, ' '),
                    "1048577 bytes is over the 1048576-byte limit"}),
    [](const auto& param) { return std::string(param.param.name); });

// One entry that does not fit costs only itself: the others (the high scores, the
// first-start flag) are kept, and a copy of the file as it was is kept aside.
struct BadEntry {
    const char* name;
    // Has to be one of the four good keys in the test, whose entry it replaces. A new key would
    // leave four good entries and break the count of three.
    const char* key;
    // Raw JSON put straight after the colon, so it need not be an object: one case is a bare 7.
    const char* entry;
    const char* reason;
};

class PrefsStoreBadEntryTest : public PrefsStoreTest,
                               public ::testing::WithParamInterface<BadEntry> {};

TEST_P(PrefsStoreBadEntryTest, OnlyThatEntryTakesItsDefault) {
    const BadEntry& c = GetParam();
    std::map<std::string, std::string> entries = {{"music", R"({"float":0.5})"},
                                                  {"sounds", R"({"int":1})"},
                                                  {"isFirstTime", R"({"int":0})"},
                                                  {"highscores", R"({"string":"12,30,0"})"}};
    entries[c.key] = c.entry;
    std::string text = kHead + "{";
    // A comma goes before each entry but the first, which is known by the text still ending in the
    // opening brace. The map sorts its keys, so the text begins
    // {"highscores":{"string":"12,30,0"},"isFirstTime":{"int":0} and goes on with music and
    // sounds.
    for (const auto& [key, entry] : entries)
        text.append(text.back() == '{' ? "\"" : ",\"").append(key).append("\":").append(entry);
    text += "}}";
    WriteFile(File(), text);
    LogCapture log;
    PrefsStore store;
    store.Open(File());
    // The bad entry is dropped, not stored as a default value, so each later read gets the default
    // of its own caller.
    EXPECT_FALSE(store.HasKey(c.key));
    EXPECT_EQ(store.Count(), 3u);
    // The key is a char pointer, so it is wrapped in a string_view to compare the text and not the
    // addresses.
    if (std::string_view(c.key) != "music") {
        EXPECT_EQ(store.GetFloat("music"), 0.5f);
    }
    if (std::string_view(c.key) != "sounds") {
        EXPECT_EQ(store.GetInt("sounds"), 1);
    }
    // No case replaces this key or the high scores, so these two checks need no condition.
    EXPECT_EQ(store.GetInt("isFirstTime", 1), 0);
    EXPECT_EQ(store.GetString("highscores"), "12,30,0");
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(c.reason)) << log.Entries()[0].message;
    EXPECT_TRUE(log.Contains("those entries take their defaults and the others are kept"));
    // The file stays where it is; its copy is what was there.
    EXPECT_EQ(ReadFile(File()), text);
    const auto copies = DamagedCopies(dir.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), text);
    EXPECT_TRUE(log.Contains(copies[0].string()));
    // Must come after the comparisons above, as it rewrites the file with the three good entries
    // only. The reload then finds nothing wrong, and the number of copies stays at one.
    ASSERT_TRUE(store.Save());
    PrefsStore again;
    again.Open(File());
    EXPECT_EQ(again.Count(), 3u);
    EXPECT_EQ(DamagedCopies(dir.Path()).size(), 1u);
}

// 4294967296 is 2 to the power 32, while the largest 32-bit int is 2147483647. Cut down to 32 bits
// it would quietly become 0, so it has to be refused, and with a reason other than malformed.
INSTANTIATE_TEST_SUITE_P(
    Entries, PrefsStoreBadEntryTest,
    ::testing::Values(
        BadEntry{"FloatAWord", "music", R"({"float":"loud"})", "\"music\" is malformed"},
        BadEntry{"IntAString", "sounds", R"({"int":"1"})", "\"sounds\" is malformed"},
        BadEntry{"IntAFraction", "sounds", R"({"int":1.5})", "\"sounds\" is malformed"},
        BadEntry{"IntOutOfRange", "sounds", R"({"int":4294967296})",
                 "the int \"sounds\" is out of range"},
        BadEntry{"StringANumber", "music", R"({"string":5})", "\"music\" is malformed"},
        BadEntry{"UnknownType", "music", R"({"double":1})", "\"music\" is malformed"},
        BadEntry{"NotAnObject", "sounds", "7", "\"sounds\" is malformed"},
        BadEntry{"TwoTypes", "music", R"({"int":1,"float":2})", "\"music\" is malformed"}),
    [](const auto& param) { return std::string(param.param.name); });

// A file that may not be opened, or a FIFO in its place, says nothing about its
// contents: it is left where it is, never written over, and the player is told.
TEST_F(PrefsStoreTest, AFileThatCannotBeOpenedIsLeftInPlaceAndNotOverwritten) {
    testsupport::Watchdog watchdog;  // a FIFO opened for reading would block for ever
    struct Case {
        const char* name;
        bool fifo;  // else a file whose reads fail as without read permission
        const char* reason;
    };
    const Case cases[] = {{"no permission", false, "Permission denied"},
                          {"FIFO", true, "not a regular file"}};
    for (const Case& c : cases) {
        // mkfifo fails if the path is taken, so what the case before left behind has to go first.
        std::filesystem::remove(File());
        if (c.fifo)
            ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
        else
            WriteFile(File(), R"({"format":"vantle-prefs","version":1,"values":{}})");
        // Asks for the type without opening the file, so it does not block on the FIFO.
        const auto before = std::filesystem::status(File()).type();
        // Optional so that only the permission case gets the fault, which then lasts to the end of
        // this pass. Clearing the permission bits would not do when the tests run as root, who may
        // read the file anyway.
        std::optional<engine::ScopedReadFault> denied;
        if (!c.fifo) denied.emplace(File(), EACCES);
        LogCapture log;
        // Declared after the fault and the log, so it is destroyed before them: its last attempt
        // to save, with a change still unsaved, happens under the same conditions.
        PrefsStore store;
        store.Open(File());
        EXPECT_EQ(store.Count(), 0u) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error,
                            "Preferences file " + File().string() + " cannot be opened ("),
                  1)
            << c.name;
        EXPECT_TRUE(log.Contains(c.reason)) << c.name;
        EXPECT_TRUE(log.Contains("not saved this run")) << c.name;
        store.SetInt("sounds", 0);
        EXPECT_FALSE(store.Save()) << c.name;
        EXPECT_TRUE(
            log.Contains("Preferences not saved: " + File().string() + " could not be opened"));
        // A save that renamed a new file into place would turn the FIFO into a regular file, which
        // shows here.
        EXPECT_EQ(std::filesystem::status(File()).type(), before) << c.name;
        EXPECT_TRUE(DamagedCopies(dir.Path()).empty()) << c.name;
    }
}

struct FaultCase {
    const char* name;
    engine::AtomicWriteStep step;
    // True stops the write at that step as if the process had died, so the temporary file is not
    // cleaned up.
    bool crash;
};

class PrefsStoreFaultTest : public PrefsStoreTest,
                            public ::testing::WithParamInterface<FaultCase> {};

// Whatever step of the write fails, the previous file is still whole and readable,
// the changes are kept, and the next save succeeds.
TEST_P(PrefsStoreFaultTest, FailedWriteKeepsThePreviousFile) {
    const FaultCase& c = GetParam();
    PrefsStore store;
    store.Open(File());
    store.SetString("value", "old");
    ASSERT_TRUE(store.Save());
    const std::string before = ReadFile(File());

    store.SetString("value", "new");
    {
        // Stays in force for both saves in this block and ends with it, so the save further down
        // can succeed.
        engine::ScopedAtomicWriteFault fault(c.step, c.crash);
        LogCapture log;
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.Save());  // a failure that repeats is not logged again
        EXPECT_EQ(log.Count(LogLevel::Error, "Preferences not saved: "), 1);
    }
    EXPECT_TRUE(store.Dirty());
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_EQ(!engine::AtomicTempFiles(File()).empty(), c.crash)
        << "a failed write cleans up; a crash leaves its temporary file";
    {
        LogCapture log;
        PrefsStore reread;
        reread.Open(File());
        EXPECT_EQ(reread.GetString("value"), "old");
        EXPECT_EQ(log.Entries().size(), 0u) << "a stale temporary file is not a damaged store";
    }
    {
        LogCapture log;
        // Nothing is set again after the failures: the value written is the one the store kept.
        // The 2 in the warning counts the two failed saves above.
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(log.Count(LogLevel::Warning, "Preferences saved again, after 2 failed saves"), 1);
    }
    EXPECT_TRUE(engine::AtomicTempFiles(File()).empty())
        << "the next write removes what a crash left";
    PrefsStore reread;
    reread.Open(File());
    EXPECT_EQ(reread.GetString("value"), "new");
}

// The folder sync is not among these steps. It comes after the rename, when the previous file is
// already replaced, so it has a test of its own.
INSTANTIATE_TEST_SUITE_P(
    Steps, PrefsStoreFaultTest,
    ::testing::Values(FaultCase{"CreateTemp", engine::AtomicWriteStep::CreateTemp, false},
                      FaultCase{"WriteTemp", engine::AtomicWriteStep::WriteTemp, false},
                      FaultCase{"SyncTemp", engine::AtomicWriteStep::SyncTemp, false},
                      FaultCase{"Rename", engine::AtomicWriteStep::Rename, false},
                      FaultCase{"CrashWhileWriting", engine::AtomicWriteStep::WriteTemp, true},
                      FaultCase{"CrashBeforeRename", engine::AtomicWriteStep::Rename, true}),
    [](const auto& param) { return std::string(param.param.name); });

// Something throws while the store saves: here a log sink that fails on the
// store's own error line, the first time only. Neither Save nor the store's end
// lets it escape; the previous file stays.
class ThrowOnceFromSink {
  public:
    ThrowOnceFromSink()
        : id_(engine::log::AddSink([this](const engine::LogEntry& e) {
              // The store reports the caught exception in a line with this same prefix. Without
              // the flag the sink would throw on that line too.
              if (thrown_ || !e.message.starts_with("Preferences not saved: ")) return;
              // Set before the throw, since nothing after it runs.
              thrown_ = true;
              throw std::runtime_error("log sink failed");
          })) {}
    // The sink's lambda holds a pointer to this object, so it must be removed before the object is
    // gone.
    ~ThrowOnceFromSink() { engine::log::RemoveSink(id_); }
    // A copy would share the id and remove the sink a second time, while the lambda still pointed
    // to the first object.
    ThrowOnceFromSink(const ThrowOnceFromSink&) = delete;
    ThrowOnceFromSink& operator=(const ThrowOnceFromSink&) = delete;

  private:
    // Members are initialised in the order they are declared, so this one is ready before the sink
    // is added and can be called.
    bool thrown_ = false;
    int id_;
};

class PrefsStoreThrowTest : public PrefsStoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PrefsStoreThrowTest, AThrowWhileSavingIsLoggedAndKeepsThePreviousFile) {
    const bool atClose = GetParam();
    // Held by pointer so that the test can end the store at a chosen moment, while the fault and
    // the sink are still in place.
    auto store = std::make_unique<PrefsStore>();
    store->Open(File());
    store->SetString("value", "old");
    ASSERT_TRUE(store->Save());
    const std::string before = ReadFile(File());
    store->SetString("value", "new");
    {
        engine::ScopedAtomicWriteFault fault(engine::AtomicWriteStep::Rename);
        LogCapture log;
        ThrowOnceFromSink sink;
        if (atClose) {
            // Destructors are noexcept unless declared otherwise, so an exception that got out
            // here would end the whole test program.
            store.reset();
        } else {
            EXPECT_FALSE(store->Save());
            EXPECT_TRUE(store->Dirty());
        }
        // The rename fault makes the store log its error, the sink throws on that line, and the
        // store catches the exception and logs its text.
        EXPECT_EQ(log.Count(LogLevel::Exception, "Preferences not saved: log sink failed"), 1);
    }
    // In the explicit case the store is still alive with its change unsaved, and it may write the
    // new value when the test ends, so the file is compared before that.
    EXPECT_EQ(ReadFile(File()), before);
}

INSTANTIATE_TEST_SUITE_P(Saves, PrefsStoreThrowTest, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "AtClose" : "Explicit"; });

// The rename has already happened when this step fails. Save therefore returns false and keeps the
// change marked unsaved, although a reader already finds the new value.
TEST_F(PrefsStoreTest, FailedFolderSyncIsReportedButTheFileIsReplaced) {
    PrefsStore store;
    store.Open(File());
    store.SetInt("a", 2);
    engine::ScopedAtomicWriteFault fault(engine::AtomicWriteStep::SyncFolder);
    LogCapture log;
    EXPECT_FALSE(store.Save()) << "not known to be durable";
    EXPECT_TRUE(store.Dirty());
    PrefsStore reread;
    reread.Open(File());
    EXPECT_EQ(reread.GetInt("a"), 2);
}

// With no file opened there is nowhere to write, and Save counts that as success, so code that
// uses a store in memory only sees no failures.
TEST_F(PrefsStoreTest, StoreWithoutAFileSavesNothing) {
    PrefsStore store;
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

}  // namespace
