/*
 * Drives the in-game console through the engine's input: key and text events are pushed, frames
 * are run, and then the kept log lines, the input field, the commands and the saved preferences
 * are checked. The fixture builds a small scene with the managers and a closed panel, and its
 * helpers build on each other, Run using Press and Type, which both run frames. Commands are
 * static and outlive a scene, so the fixture clears them before and after each test. Where typing
 * is not the point, tests call the manager directly. The last test leaves the fixture out to show
 * what happens when no console exists.
 */
#include "services/console/ConsoleManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "core/InputManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AppFolders.h"
#include "engine/text/RichTextParser.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "services/PrefsWrapper.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/console/Console.h"
#include "services/console/ConsoleLine.h"
#include "support/TempFolder.h"

namespace {

using ZUM::PrefsWrapper;
using ZUM::Managers::ConsoleManager;
using ZUM::Managers::InputManager;
using ZUM::Managers::SettingCommand;
using Type = engine::InputEvent::Type;

// 2026-12-25 05:43:07 UTC.
constexpr std::chrono::seconds FIXED_TIME{1798177387};

// A scene with the managers and a bare panel: the console's input and log below a Console.
class ConsoleTest : public ::testing::Test {
  protected:
    // `input` is built on `eng`, which is declared before it. The data folder is set first, so
    // preferences used by a test belong to its own temporary folder.
    ConsoleTest() : input(eng) {
        eng.Service<engine::AppFolders>().SetDataDir(dir.Path());
        // The list is static and may hold commands from elsewhere in the process; tests rely on
        // "test" being at index 0 and their own commands following it.
        ConsoleManager::ClearCommands();
        engine::Scene& scene = eng.GetScene();
        engine::GameObject& managers = scene.CreateObject("Managers");
        managers.AddComponent<InputManager>();
        console = &managers.AddComponent<ConsoleManager>();
        // Replaced before the scene loads, so that the very first line, "Console ready!", already
        // carries the fixed time.
        console->clock = [] { return std::chrono::system_clock::time_point(FIXED_TIME); };
        engine::GameObject& root = scene.CreateObject("GuiRoot");
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::RectTransform>().Stretch();
        panel = &scene.CreateObject("Console.Console", &root);
        panel->AddComponent<engine::RectTransform>().Stretch();
        panel->AddComponent<ZUM::Managers::Console>();
        engine::GameObject& field = scene.CreateObject("Input.ConsoleCommand", panel);
        field.AddComponent<engine::RectTransform>();
        inputField = &field.AddComponent<engine::InputField>();
        engine::GameObject& log = scene.CreateObject("UiText.ConsoleLog", panel);
        log.AddComponent<engine::RectTransform>();
        logText = &log.AddComponent<engine::UiText>();
        // Inactive before the scene loads, so every test begins with a closed console.
        panel->SetActive(false);
        scene.Load();
        // May be called again without adding a second "test" command, which AWordNamesOneCommand
        // relies on.
        console->InitCommands();
        Frame();
    }
    // Commands added by a test hold pointers or references to its local variables, which are gone
    // by now. Clearing the list keeps a later test from calling them.
    ~ConsoleTest() override { ConsoleManager::ClearCommands(); }

    // Pushed input is handled when a frame runs, so a helper that pushes must also call this
    // before its effect is checked.
    void Frame() { eng.RunFrame(1.0 / 60); }
    // Press and release go into separate frames and the key ends up released, so a test can press
    // the same key again.
    void Press(const char* key) {
        input.Push({Type::KeyDown, {}, 0, key});
        Frame();
        input.Push({Type::KeyUp, {}, 0, key});
        Frame();
    }
    // Within the class this name hides the alias Type, but a name before :: is looked up among
    // types and namespaces only, so Type::TextInput still means the event kind.
    void Type(const std::string& text) {
        input.Push({Type::TextInput, {}, 0, text});
        Frame();
    }
    // Opens the panel, types the line and presses Return.
    void Run(const std::string& line) {
        // The key toggles the panel, so pressing it while the console is open would close it and
        // the line would not reach the input.
        if (!console->IsOpen()) Press("`");
        Type(line);
        Press("Return");
    }
    // The kept lines as a reader sees them, without their time stamps.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        // The stamp "05:43:07" has eight characters and a space follows, so the text begins at
        // index 9. A kept line shorter than that would make substr throw.
        for (const std::string& line : console->LogLines())
            out.push_back(engine::text::PlainText(engine::text::ParseRichText(line.substr(9))));
        return out;
    }
    // The lines added since `before` lines were kept.
    std::vector<std::string> LinesAfter(std::size_t before) const {
        // `before` must not exceed the present count. It also works as an index only while no old
        // line has been dropped: once the log is at its limit, positions shift.
        const auto all = Lines();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }
    // A command whose value lives in `value`.
    static SettingCommand Holding(const std::string& word, std::string defaultValue, std::string* value,
                                  std::vector<std::string>* changes = nullptr) {
        // The lambdas keep the raw pointers, so the strings and the vector must outlive every use
        // of the command. CurrentValue reads the same string that OnChange writes, which lets a
        // test change the value behind the console's back.
        return {.command = word,
                .fullName = word + " setting",
                .defaultValue = std::move(defaultValue),
                .OnChange =
                    [value, changes, word](const std::string& v) {
                        *value = v;
                        // Recorded even when the value is unchanged, so a test can tell a repeated
                        // call from no call.
                        if (changes) changes->push_back(v);
                        return word + " is " + v;
                    },
                .CurrentValue = [value] { return *value; }};
    }

    testsupport::TempFolder dir;
    engine::Engine eng;
    engine::InputSystem input;
    ConsoleManager* console = nullptr;
    engine::GameObject* panel = nullptr;
    engine::InputField* inputField = nullptr;
    engine::UiText* logText = nullptr;
};

TEST_F(ConsoleTest, StartsReadyWithTheTestCommandAndTimeStampedLines) {
    ASSERT_EQ(ConsoleManager::settingCommands.size(), 1u);
    EXPECT_EQ(ConsoleManager::settingCommands[0].command, "test");
    EXPECT_EQ(console->LogLines().front(), "05:43:07 Console ready!");
    EXPECT_EQ(ConsoleManager::ConfigPrefKey(), "ConsoleManagerConfig");
    EXPECT_EQ(ConsoleManager::CommandPrefKey("test"), "ConsoleManager.test");
    // 86399 is one less than the 86400 seconds of a day, so it gives the last second before
    // midnight.
    EXPECT_EQ(ZUM::Managers::FormatConsoleTime(
                  std::chrono::system_clock::time_point(std::chrono::seconds(86399))),
              "23:59:59");
}

// Typed lines: the echo, then what the command says; the input is cleared each time.
TEST_F(ConsoleTest, TypedLinesRunTheTestCommand) {
    struct Case {
        const char* typed;
        const char* says;
    };
    // The argument is everything after the first space, with inner blanks kept: "test a  b" passes
    // "a  b", and "test " passes an empty text. The lone word still answers 0 after "5" and "a b
    // c", so this command does not store what it is given.
    const Case cases[] = {
        {"test 5", "Console test, arg = 5"},       {"test a b c", "Console test, arg = a b c"},
        {"test", "Console test, arg = 0"},  // a lone word: the current value
        {"test a  b", "Console test, arg = a  b"}, {"test ", "Console test, arg = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::size_t before = console->LogLines().size();
        Run(c.typed);
        EXPECT_EQ(inputField->GetText(), "");
        // Exactly two new lines, so opening the panel in the first round adds none of its own.
        EXPECT_THAT(LinesAfter(before), ::testing::ElementsAre(c.typed, c.says));
        // The echo is the first new line, at index `before`. The raw line is searched because
        // Lines() strips the colour tags.
        EXPECT_NE(console->LogLines()[before].find("<color=yellow>"), std::string::npos);
    }
    EXPECT_TRUE(inputField->Focused()) << "the input keeps the focus for the next line";
}

TEST_F(ConsoleTest, UnknownAndBlankLinesChangeNothing) {
    int changes = 0;
    // The comma expression in OnChange counts the call and then returns an empty text, so
    // `changes` shows whether a line reached the command.
    ConsoleManager::AddCommand({.command = "speed",
                                .fullName = "speed",
                                .defaultValue = "1",
                                .OnChange = [&](const std::string&) { return ++changes, ""; },
                                .CurrentValue = [] { return std::string("1"); }});
    const std::size_t before = console->LogLines().size();
    Run("tset 5");
    EXPECT_EQ(inputField->GetText(), "");
    // The hint lists commands in the order they were added, unlike GetCurrentSettings, which sorts
    // them. An unknown line gets this one answer and no echo.
    EXPECT_THAT(LinesAfter(before),
                ::testing::ElementsAre("Unknown command \"tset\". Commands: test, speed"));
    Run("   ");
    Run(" speed 2");  // the command word comes first
    Run("Speed 2");   // and is matched exactly
    EXPECT_EQ(changes, 0);
    // One line each for "tset 5", " speed 2" and "Speed 2", none for the blanks.
    EXPECT_EQ(LinesAfter(before).size(), 3u) << "a blank line says nothing";
}

// Lines are outside input: markup in them is shown, never applied (no colour, no sprite
// sheet looked up by a typed name).
TEST_F(ConsoleTest, MarkupInLinesIsShownLiterally) {
    const std::string typed = "test <color=red>x</color><sprite=\"../../x\" index=0>";
    engine::LogCapture log;
    Run(typed);
    ConsoleManager::Log("ZUM.Ads ", "<sprite=a>");
    const auto& kept = console->LogLines();
    // Run kept two lines, the echo and the answer, and Log a third, so the last three are the ones
    // to check.
    for (std::size_t i = kept.size() - 3; i < kept.size(); ++i)
        for (const auto& run : engine::text::ParseRichText(kept[i])) {
            EXPECT_NE(run.kind, engine::text::RichRun::Kind::Sprite) << kept[i];
            // The console colours the echo itself, so a colour there proves nothing. In the other
            // two a colour could come only from the markup in the text.
            if (i != kept.size() - 3) {
                EXPECT_FALSE(run.color) << kept[i];
            }
        }
    // substr(5) drops "test " and leaves the argument. The two-part Log puts its first part
    // between bars, including that part's trailing space.
    EXPECT_THAT(LinesAfter(kept.size() - 3),
                ::testing::ElementsAre(typed, "Console test, arg = " + typed.substr(5),
                                       "|ZUM.Ads | <sprite=a>"));
}

TEST_F(ConsoleTest, ReturnTakesTextTypedInTheSameFrame) {
    Press("`");
    // Both events arrive in one frame, so the text has to be in the field before Return reads it;
    // otherwise the console would apply an empty line.
    input.Push({Type::TextInput, {}, 0, "test 7"});
    input.Push({Type::KeyDown, {}, 0, "Return"});
    Frame();
    EXPECT_EQ(Lines().back(), "Console test, arg = 7");
    EXPECT_EQ(inputField->GetText(), "");
}

TEST_F(ConsoleTest, TheBackQuoteKeyTogglesThePanelAndNeverTypesItself) {
    EXPECT_FALSE(console->IsOpen());
    input.Push({Type::KeyDown, {}, 0, "`"});
    input.Push({Type::TextInput, {}, 0, "`"});  // the same key as typed text
    Frame();
    EXPECT_TRUE(console->IsOpen());
    EXPECT_TRUE(inputField->Focused());
    input.Push({Type::KeyUp, {}, 0, "`"});
    Type("a`b");
    // The back quote is taken out of longer text too, not just when it arrives alone, and the
    // characters around it stay.
    EXPECT_EQ(inputField->GetText(), "ab");
    Press("`");
    EXPECT_FALSE(console->IsOpen());
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(ConsoleTest, NotInteractableIgnoresReturn) {
    Press("`");
    console->SetInteractable(false);
    Type("test 5");
    // Counted after typing, so the check below covers Return alone: not even an echo may be added.
    const std::size_t before = console->LogLines().size();
    Press("Return");
    EXPECT_EQ(console->LogLines().size(), before);
    console->SetInteractable(true);
    // The typed line is still there; the Run button applies it as Return would.
    inputField->SetText("test 6");
    // Applies the line at once, so the answer can be checked without running a frame.
    panel->GetComponent<ZUM::Managers::Console>()->Apply();
    EXPECT_EQ(Lines().back(), "Console test, arg = 6");
}

TEST_F(ConsoleTest, ACommandThatThrowsIsLoggedAndTheConsoleCarriesOn) {
    // CurrentValue is an empty function here; the typed line carries an argument and so goes to
    // OnChange.
    ConsoleManager::AddCommand({.command = "boom",
                                .fullName = "boom",
                                .defaultValue = "",
                                .OnChange = [](const std::string&) -> std::string {
                                    throw std::runtime_error("bad value");
                                },
                                .CurrentValue = {}});
    engine::LogCapture log;
    Run("boom 1");
    // The console shows a general line, while the exception's own text goes to the debug log.
    EXPECT_EQ(Lines().back(), "boom failed (see the log)");
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "ConsoleManager command \"boom\": bad value"),
              1);
    Run("test 2");
    EXPECT_EQ(Lines().back(), "Console test, arg = 2");
}

TEST_F(ConsoleTest, AWordNamesOneCommand) {
    std::string a = "1", b = "2";
    ConsoleManager::AddCommand(Holding("alpha", "1", &a));
    // Adding a word again replaces the earlier command instead of standing beside it: "alpha 9"
    // changes `b` and leaves `a` at "1". With "test" that makes two entries.
    ConsoleManager::AddCommand(Holding("alpha", "1", &b));
    console->InitCommands();  // a second start-up
    ASSERT_EQ(ConsoleManager::settingCommands.size(), 2u);
    EXPECT_EQ(ConsoleManager::settingCommands[0].command, "test");
    Run("alpha 9");
    EXPECT_EQ(a, "1");
    EXPECT_EQ(b, "9");
}

TEST_F(ConsoleTest, CurrentSettingsAreSortedAndColouredByDirtiness) {
    // Every entry starts with a line break. Lime marks a value equal to its default, magenta one
    // that differs.
    EXPECT_EQ(console->GetCurrentSettings(), "\ntest = <color=lime>0</color>, default=0");
    // The brackets show the escaping: "<" becomes "<lt>" and ">" stays, so "<9.8>" is printed as
    // "<lt>9.8>" and cannot act as a tag.
    std::string zoom = "2", gravity = "<9.8>";
    ConsoleManager::AddCommand(Holding("zoom", "1", &zoom));
    ConsoleManager::AddCommand(Holding("gravity", "<9.8>", &gravity));
    // The list itself keeps the order of adding, test, zoom, gravity; only the printed text is
    // sorted.
    EXPECT_TRUE(ConsoleManager::settingCommands[1].Dirty());
    EXPECT_FALSE(ConsoleManager::settingCommands[2].Dirty());
    EXPECT_EQ(console->GetCurrentSettings(),
              "\ngravity = <color=lime><lt>9.8></color>, default=<lt>9.8>"
              "\ntest = <color=lime>0</color>, default=0"
              "\nzoom = <color=magenta>2</color>, default=1");
}

// Saved values come back through each command's OnChange; nothing before a save.
TEST_F(ConsoleTest, PrefsSaveLoadAndRevert) {
    std::string zoom = "1", mode = "a";
    std::vector<std::string> zoomChanges, modeChanges;
    ConsoleManager::AddCommand(Holding("zoom", "1", &zoom, &zoomChanges));
    ConsoleManager::AddCommand(Holding("mode", "a", &mode, &modeChanges));

    console->LoadFromPrefs();
    EXPECT_TRUE(zoomChanges.empty() && modeChanges.empty()) << "nothing saved yet";
    EXPECT_FALSE(ConsoleManager::ConfigAccessible());

    Run("zoom 3");
    EXPECT_TRUE(ConsoleManager::settingCommands[1].Dirty());
    // Writes a marker, ConsoleManagerConfig = 1, and the current value of every command, including
    // those still at their default.
    console->SaveToPrefs();
    EXPECT_EQ(PrefsWrapper::GetInt("ConsoleManagerConfig"), 1);
    EXPECT_EQ(PrefsWrapper::GetString("ConsoleManager.zoom"), "3");
    EXPECT_EQ(PrefsWrapper::GetString("ConsoleManager.mode"), "a");
    EXPECT_EQ(PrefsWrapper::GetString("ConsoleManager.test"), "0");
    EXPECT_FALSE(std::filesystem::exists(dir / "preferences.json")) << "not saved to disk";

    // Resets the commands but not the saved values: the load further down still brings back "3"
    // for zoom.
    console->RevertToDefaults();
    EXPECT_EQ(zoom, "1");
    EXPECT_FALSE(ConsoleManager::settingCommands[1].Dirty());

    // With its key gone but the marker still 1, `mode` has to fall back to its default. It is set
    // to "b" first so that the return to "a" is a real change.
    PrefsWrapper::DeleteKey("ConsoleManager.mode");
    mode = "b";
    // The revert also went through OnChange, so its calls are dropped before the next load is
    // checked.
    zoomChanges.clear();
    modeChanges.clear();
    console->LoadFromPrefs();
    EXPECT_THAT(zoomChanges, ::testing::ElementsAre("3"));
    EXPECT_THAT(modeChanges, ::testing::ElementsAre("a")) << "absent: the default";

    // A marker of 0 turns loading off as a whole, although the saved zoom is still there.
    PrefsWrapper::SetInt("ConsoleManagerConfig", 0);
    zoomChanges.clear();
    console->LoadFromPrefs();
    EXPECT_TRUE(zoomChanges.empty());
}

TEST_F(ConsoleTest, KeepsTheNewestLinesUpToTheLimit) {
    const int limit = ConsoleManager::CONSOLE_LOG_LIMIT;
    for (int i = 0; i < limit + 5; ++i) ConsoleManager::Log(fmt::format("line {0}", i));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(limit));
    EXPECT_EQ(lines.front(), "line 5");
    EXPECT_EQ(lines.back(), fmt::format("line {0}", limit + 4));
}

// Analytics hands its lines over and keeps writing them to the debug log.
TEST_F(ConsoleTest, AnalyticsLinesReachTheConsoleAndTheDebugLog) {
    engine::LogCapture log;
    // A static call that is given no console; the prefix "ZUM.AE " is added on the way, and both
    // places get the same text.
    ZUM::Managers::AnalyticsManager::LogToConsole("log: ev_game_start");
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "ZUM.AE log: ev_game_start"), 1);
    EXPECT_EQ(Lines().back(), "ZUM.AE log: ev_game_start");
}

// Uses its own engine with an InputManager but no ConsoleManager. The static Log calls must cope
// with having no console to write to, and drop the line without an entry in the debug log.
TEST(ConsoleWithoutAScene, LinesAndTheToggleKeyAreIgnored) {
    engine::Engine eng;
    engine::InputSystem input(eng);
    auto& inputManager = eng.GetScene().CreateObject("Managers").AddComponent<InputManager>();
    eng.GetScene().Load();
    engine::LogCapture log;
    ConsoleManager::Log("ZUM.AE log: ev_game_start");
    ConsoleManager::Log("ZUM.Ads ", "ready");
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(inputManager.TestBindsEnabled()) << "no console: test keys stay off";
}

}  // namespace
