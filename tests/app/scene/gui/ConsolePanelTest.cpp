// The developer console's panel in the sampler: the back-quote key shows it over
// the top of the screen at each screen shape, the log shows the newest lines
// that fit with the newest at the bottom, and a typed line runs from Return,
// from the Run button and through the built binary.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../../AppTestSupport.h"
#include "../sampler/SamplerTestSupport.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiText.h"
#include "services/console/ConsoleManager.h"

namespace {

using ZUM::Managers::ConsoleManager;

struct ScreenSize {
    int width, height;
};

// Each test runs once per screen size against the sampler built in-process. Key presses and text
// are pushed as input events, and each push is followed by a frame so the panel has handled it
// before the test looks at the result.
class ConsolePanel : public samplertest::SamplerTouchTest,
                     public ::testing::WithParamInterface<ScreenSize> {
  protected:
    // The sampler has to be loaded before the console is fetched. If the console is missing, the
    // failed ASSERT makes GoogleTest skip the test body, so tests may use the pointer without
    // checking it.
    void SetUp() override {
        samplertest::LoadSampler(engine, GetParam().width, GetParam().height);
        console = ConsoleManager::Instance();
        ASSERT_NE(console, nullptr);
    }
    // Down and up go into separate frames, so the key is seen as held for one frame and released
    // in the next.
    void Press(const char* key) {
        input.Push({Type::KeyDown, {}, 0, key});
        Frames(1);
        input.Push({Type::KeyUp, {}, 0, key});
        Frames(1);
    }
    // The whole string travels as one text event. No test taps the command field first, so the
    // open console has to be taking text already.
    void TypeText(const std::string& text) {
        input.Push({Type::TextInput, {}, 0, text});
        Frames(1);
    }
    // A missing object records a failure and yields a default element, so the caller's remaining
    // checks still run instead of following a null pointer.
    engine::UiElementInfo Info(const std::string& name) {
        engine::GameObject* o = engine::FindUiObject(engine, name);
        EXPECT_NE(o, nullptr) << name;
        return o ? engine::DescribeUiElement(*o).value_or(engine::UiElementInfo{})
                 : engine::UiElementInfo{};
    }
    // Splits the shown text at newlines. The piece after the last newline is added as well, so
    // even an empty log gives one entry and back() has something to return.
    std::vector<std::string> ShownLogLines() {
        std::vector<std::string> lines;
        const std::string text = Info("UiText.ConsoleLog").text.value_or("");
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        lines.push_back(text.substr(start));
        return lines;
    }

    ConsoleManager* console = nullptr;
};

TEST_P(ConsolePanel, BackQuoteShowsItOverTheTopWithEveryControlOnScreen) {
    EXPECT_FALSE(console->IsOpen());  // hidden at start
    // While the panel is hidden this lookup finds nothing, which is why the tests press the key
    // before asking for any of its controls.
    EXPECT_EQ(engine::FindUiObject(engine, "Console.Console"), nullptr);
    Press("`");
    const auto panel = Info("Console.Console");
    ASSERT_TRUE(panel.visible);
    const auto w = static_cast<float>(GetParam().width);
    const auto h = static_cast<float>(GetParam().height);
    // Rect y grows upwards from the bottom of the screen, so the panel touches the top when y plus
    // height equals the screen height.
    EXPECT_NEAR(panel.rect.y + panel.rect.height, h, 0.5f) << "pinned to the top edge";
    EXPECT_NEAR(panel.rect.width, w, 0.5f);
    // On a 960 high screen the panel must be taller than 288 and lower than 595.2.
    EXPECT_GT(panel.rect.height, h * 0.3f);
    EXPECT_LT(panel.rect.height, h * 0.62f) << "the top part only";
    for (const char* name : {"Input.ConsoleCommand", "ZumButton.ConsoleApply", "UiText.ConsoleLog",
                             "UiText.ConsoleTitle"}) {
        SCOPED_TRACE(name);
        const auto e = Info(name);
        EXPECT_TRUE(e.visible);
        EXPECT_GE(e.rect.x, 0);
        EXPECT_LE(e.rect.x + e.rect.width, w + 0.5f);
        EXPECT_GE(e.rect.y, panel.rect.y);
        EXPECT_GT(e.rect.height, 20) << "large enough to read and tap";
    }
    EXPECT_TRUE(Info("Input.ConsoleCommand").interactable);
    Press("`");
    EXPECT_FALSE(console->IsOpen());
}

TEST_P(ConsolePanel, TheLogShowsTheNewestLinesThatFitNewestAtTheBottom) {
    Press("`");
    for (int i = 0; i < 120; ++i) ConsoleManager::Log(fmt::format("line {0}", i));
    ConsoleManager::Log(std::string(300, 'w'));  // wraps over several rows
    ConsoleManager::Log("ZUM.AE log: ev_last");
    Frames(1);
    auto shown = ShownLogLines();
    ASSERT_GT(shown.size(), 6u);
    EXPECT_LT(shown.size(), 60u);
    // Each line starts with HH:MM:SS and a space, nine characters, which substr(9) drops because
    // the time differs from run to run.
    EXPECT_EQ(shown.back().substr(9), "ZUM.AE log: ev_last");
    auto* text = engine::FindUiObject(engine, "UiText.ConsoleLog")->GetComponent<engine::UiText>();
    const float height = text->Object().GetComponent<engine::RectTransform>()->Rect().height;
    // The long line of w's takes several rows, so a panel that counted one row per entry would
    // fail this height check.
    EXPECT_LE(text->PreferredSize().y, height) << "nothing spills over the title";

    Press("PageUp");
    shown = ShownLogLines();
    EXPECT_EQ(console->ScrollBack(), 8);
    EXPECT_EQ(shown.back().substr(9), "line 113");
    Press("PageDown");
    EXPECT_EQ(ShownLogLines().back().substr(9), "ZUM.AE log: ev_last");
}

TEST_P(ConsolePanel, ReturnAndTheRunButtonApplyTheTypedLine) {
    Press("`");
    TypeText("test 5");
    Press("Return");
    EXPECT_EQ(ShownLogLines().back().substr(9), "Console test, arg = 5");
    auto* field =
        engine::FindUiObject(engine, "Input.ConsoleCommand")->GetComponent<engine::InputField>();
    // The field must be emptied by Return, otherwise the next typed text would be added to the old
    // command.
    EXPECT_EQ(field->GetText(), "");
    TypeText("test tapped");
    Tap("ZumButton.ConsoleApply");
    EXPECT_EQ(ShownLogLines().back().substr(9), "Console test, arg = tapped");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ConsolePanel,
                         ::testing::Values(ScreenSize{540, 960}, ScreenSize{540, 1170},
                                           ScreenSize{768, 1024}),
                         [](const auto& size) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the size is written like 540x960.
                             return fmt::format("{0}x{1}", size.param.width, size.param.height);
                         });

// The whole path through the binary: key, typed text, Return, then the dump.
TEST(ConsolePanelRun, AScriptedCommandShowsInTheDumpedLog) {
    apptest::TempFolder folder;
    // Commands are spread over frames so that each is typed before its Return. The final "test"
    // gets no Return, and the dump at 70 comes before the quit at 72.
    apptest::WriteFile(folder / "console.txt",
                       "at 40 key-down `\n"
                       "at 41 key-up `\n"
                       "at 45 type \"test 5\"\n"
                       "at 50 key-down Return\n"
                       "at 51 key-up Return\n"
                       "at 55 type \"nosuch 1\"\n"
                       "at 60 key-down Return\n"
                       "at 61 key-up Return\n"
                       "at 65 type \"test\"\n"
                       "at 70 dump " +
                           (folder / "console.json").string() +
                           "\n"
                           "at 72 quit\n");
    const apptest::ProcessResult run = apptest::RunVantle(
        folder, {"--headless", "--sampler", "--data-dir", (folder / "data").string(), "--script",
                 (folder / "console.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto elements =
        nlohmann::json::parse(apptest::ReadFile(folder / "console.json")).at("gui").at("elements");
    std::map<std::string, nlohmann::json> byName;
    // With emplace, the first element of a given name is kept if a later one repeats it.
    for (const auto& e : elements) byName.emplace(e.at("name").get<std::string>(), e);
    ASSERT_TRUE(byName.count("UiText.ConsoleLog"));
    EXPECT_EQ(byName["Console.Console"]["visible"], true);
    // The console's own lines, without what other subsystems write to it ("ZUM.Ads ...",
    // "ZUM.AE ..."): the sampler's ads and analytics managers report there too. Each line
    // starts with the time of day, HH:MM:SS.
    std::string log;
    std::istringstream lines(byName["UiText.ConsoleLog"]["text"].get<std::string>());
    // Position 9 is where the message starts after the time. The min keeps compare from throwing
    // on a line shorter than that; such a line compares unequal and stays in the log.
    for (std::string line; std::getline(lines, line);)
        if (line.compare(std::min<std::size_t>(line.size(), 9), 4, "ZUM.") != 0)
            log += (log.empty() ? "" : "\n") + line;
    // The pattern has to match the whole text, so one extra, missing or reordered line fails. Each
    // command is echoed before its answer, except the unknown one, which shows only the error.
    EXPECT_THAT(log, ::testing::MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2} Console ready!\n"
                                             "[0-9]{2}:[0-9]{2}:[0-9]{2} test 5\n"
                                             "[0-9]{2}:[0-9]{2}:[0-9]{2} Console test, arg = 5\n"
                                             "[0-9]{2}:[0-9]{2}:[0-9]{2} Unknown command "
                                             "\"nosuch\"\\. Commands: test"));
    EXPECT_EQ(byName["Input.ConsoleCommand"]["text"], "test") << "typed, not yet applied";
}

}  // namespace
