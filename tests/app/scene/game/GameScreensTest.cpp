// What a player sees on the game's screens, checked through the state dump of a
// whole run (the game's own hooks, a fresh data folder): what a screen shows is
// what it lists, before, during and after a popup over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "gameplay/WholeGameRun.h"
#include "support/TempFolder.h"

namespace {

using gameplay_test::SECONDS;
using gameplay_test::WholeGameRun;

/// The dump's entry for the UI object named `name` (null when there is none).
nlohmann::json Element(const nlohmann::json& dump, const std::string& name) {
    for (const auto& element : dump["gui"]["elements"])
        if (element["name"] == name) return element;
    return nullptr;
}
bool Visible(const nlohmann::json& dump, const std::string& name) {
    const nlohmann::json element = Element(dump, name);
    return element.is_object() && element["visible"] == true;
}

/// The controls of the dump that take taps but whose touch area (their own rectangle, or their
/// "TouchArea" child's) is under 80 px either way: "name WxH" each.
std::vector<std::string> SmallTouchTargets(const nlohmann::json& dump) {
    std::map<std::string, nlohmann::json> byPath;
    for (const auto& e : dump["gui"]["elements"]) byPath[e["path"].get<std::string>()] = e;
    std::vector<std::string> small;
    for (const auto& [path, e] : byPath) {
        const std::string kind = e["kind"];
        if ((kind != "ZumButton" && kind != "Button") || !e["interactable"].get<bool>()) continue;
        double w = e["rect"][2], h = e["rect"][3];
        if (auto area = byPath.find(path + "/TouchArea"); area != byPath.end()) {
            w = std::max(w, area->second["rect"][2].get<double>());
            h = std::max(h, area->second["rect"][3].get<double>());
        }
        if (w < 79.5 || h < 79.5)
            small.push_back(e["name"].get<std::string>() + " " + std::to_string(int(w)) + "x" +
                            std::to_string(int(h)));
    }
    return small;
}

/// The tutorial's world leftovers: stains, and coin labels still showing.
int StainsAndLabelsShowing(WholeGameRun& run) {
    engine::Scene& scene = run.Engine().GetScene();
    int n = static_cast<int>(scene.FindAllWithTag("slad").size());
    scene.ForEachObject(false, [&](engine::GameObject& o) {
        if (o.Name() == "PlusJeden" && o.ActiveInHierarchy()) ++n;
    });
    return n;
}

/// A first start taken through the policy and the tutorial, its round lost, back on the menu.
void ToMenuAfterOneRound(WholeGameRun& run) {
    ASSERT_TRUE(run.UntilPopup("PrivacyPolicy", 5 * SECONDS));
    ASSERT_TRUE(run.Tap("Accept"));
    ASSERT_TRUE(run.UntilPopup("Tutorial", 5 * SECONDS));
    ASSERT_TRUE(run.Tap("Play"));
    ASSERT_TRUE(run.FramesUntil([&] { return run.Lost(); }, 60 * SECONDS))
        << "nobody turns the beam: a tip ends the round";
    ASSERT_TRUE(run.UntilPopup("YouLose", 5 * SECONDS));
    run.Frames(2 * SECONDS);  // the popup takes no taps at first
    ASSERT_TRUE(run.Tap("LoseMenu"));
    ASSERT_TRUE(run.UntilScreen("MainMenu", 5 * SECONDS));
}

// The menu lists no back button: the customise screen's stays behind neither over the
// settings popup opened after it nor on the menu once that popup has closed.
TEST(GameScreens, TheBackButtonShowsOnlyOnTheScreenThatListsIt) {
    testsupport::TempFolder folder;
    WholeGameRun run(folder / "data", 5);
    ToMenuAfterOneRound(run);
    EXPECT_FALSE(Visible(run.Dump(), "ZumButton.Back")) << "the menu";

    ASSERT_TRUE(run.Tap("Customise"));
    ASSERT_TRUE(run.UntilScreen("Customise", 5 * SECONDS));
    run.Frames(SECONDS / 2);  // the button's bounce
    EXPECT_TRUE(Visible(run.Dump(), "ZumButton.Back")) << "the customise screen lists it";
    ASSERT_TRUE(run.Tap("Back"));
    ASSERT_TRUE(run.UntilScreen("MainMenu", 5 * SECONDS));
    EXPECT_FALSE(Visible(run.Dump(), "ZumButton.Back")) << "the menu, after the customise screen";

    ASSERT_TRUE(run.Tap("Settings"));
    ASSERT_TRUE(run.UntilPopup("Settings", 5 * SECONDS));
    EXPECT_FALSE(Visible(run.Dump(), "ZumButton.Back")) << "the settings over the menu";
    ASSERT_TRUE(run.Tap("Close"));
    run.Frames(SECONDS);
    EXPECT_FALSE(Visible(run.Dump(), "ZumButton.Back")) << "the menu, after the settings";
}

// The tutorial shows a struck arrow's coin label and a burst's stains around the beam; they go
// with the tutorial, and the first round starts on a clean field.
TEST(GameScreens, TheFirstRoundStartsWithoutTheTutorialsLeftovers) {
    testsupport::TempFolder folder;
    WholeGameRun run(folder / "data", 5);
    ASSERT_TRUE(run.UntilPopup("PrivacyPolicy", 5 * SECONDS));
    ASSERT_TRUE(run.Tap("Accept"));
    ASSERT_TRUE(run.UntilPopup("Tutorial", 5 * SECONDS));
    run.Frames(SECONDS);  // the illustration's burst
    ASSERT_GT(StainsAndLabelsShowing(run), 0) << "the tutorial shows its stain and label";
    ASSERT_TRUE(run.Tap("Play"));
    run.Frames(SECONDS / 2);  // the popup has left; no arrow has reached the beam yet
    ASSERT_EQ(run.State(), ZUM::Managers::GameState::Gameplay);
    EXPECT_EQ(StainsAndLabelsShowing(run), 0);
    EXPECT_EQ(run.Dump()["game"]["score"], 0);
}

// The privacy policy reopened from the settings, once accepted, asks nothing: no intro asking
// to accept it, no Accept or Cancel, only Close.
TEST(GameScreens, ThePolicyReopenedFromTheSettingsAsksNothing) {
    testsupport::TempFolder folder;
    WholeGameRun run(folder / "data", 5);
    ToMenuAfterOneRound(run);
    ASSERT_TRUE(run.Tap("Settings"));
    ASSERT_TRUE(run.UntilPopup("Settings", 5 * SECONDS));
    ASSERT_TRUE(run.Tap("Privacy"));
    ASSERT_TRUE(run.UntilPopup("PrivacyPolicy", 5 * SECONDS));
    const nlohmann::json dump = run.Dump();
    EXPECT_FALSE(Visible(dump, "UiText.Intro"));
    EXPECT_FALSE(Visible(dump, "ZumButton.Accept"));
    EXPECT_FALSE(Visible(dump, "ZumButton.Cancel"));
    EXPECT_TRUE(Visible(dump, "ZumButton.Close"));
    EXPECT_TRUE(Visible(dump, "UiText.PrivacyPolicyContent"));
}

// Every control a player can tap is at least 80 px both ways on a 540 px wide phone, on every
// screen and popup of a first run: the policy, the tutorial, the round, the pause, the settings,
// the lost round, the menu and the shop.
TEST(GameScreens, EveryTappableControlIsAtLeast80PixelsBothWays) {
    testsupport::TempFolder folder;
    WholeGameRun run(folder / "data", 5, 540, 960);
    std::vector<std::string> small;
    const auto look = [&](const char* where) {
        run.Frames(SECONDS / 2);  // entered, past any bounce
        for (const std::string& s : SmallTouchTargets(run.Dump()))
            small.push_back(std::string(where) + ": " + s);
    };
    ASSERT_TRUE(run.UntilPopup("PrivacyPolicy", 5 * SECONDS));
    look("policy");
    ASSERT_TRUE(run.Tap("Accept"));
    ASSERT_TRUE(run.UntilPopup("Tutorial", 5 * SECONDS));
    look("tutorial");
    ASSERT_TRUE(run.Tap("Play"));
    run.Frames(SECONDS / 2);
    look("round");
    ASSERT_TRUE(run.Tap("Pause"));
    ASSERT_TRUE(run.UntilPopup("PauseGame", 5 * SECONDS));
    look("pause");
    ASSERT_TRUE(run.Tap("PauseSettings"));
    ASSERT_TRUE(run.UntilPopup("Settings", 5 * SECONDS));
    look("settings");
    ASSERT_TRUE(run.Tap("Close"));
    ASSERT_TRUE(run.UntilPopup("PauseGame", 5 * SECONDS));
    ASSERT_TRUE(run.Tap("Resume"));
    ASSERT_TRUE(run.FramesUntil([&] { return run.Lost(); }, 60 * SECONDS));
    ASSERT_TRUE(run.UntilPopup("YouLose", 5 * SECONDS));
    run.Frames(SECONDS);
    look("round over");
    ASSERT_TRUE(run.Tap("LoseMenu"));
    ASSERT_TRUE(run.UntilScreen("MainMenu", 5 * SECONDS));
    look("menu");
    ASSERT_TRUE(run.Tap("Customise"));
    ASSERT_TRUE(run.UntilScreen("Customise", 5 * SECONDS));
    look("shop");
    EXPECT_TRUE(small.empty()) << ::testing::PrintToString(small);
}

// After the double-coins advert the dialog says what happened: the coins are doubled.
TEST(GameScreens, TheDoubleCoinsDialogSaysTheCoinsAreDoubled) {
    testsupport::TempFolder folder;
    WholeGameRun run(folder / "data", 3);
    ASSERT_TRUE(run.UntilPopup("PrivacyPolicy", 5 * SECONDS));
    ASSERT_TRUE(run.Tap("Accept"));
    ASSERT_TRUE(run.UntilPopup("Tutorial", 5 * SECONDS));
    ASSERT_TRUE(run.Tap("Play"));
    ASSERT_TRUE(run.StrikeArrows(2, 60 * SECONDS)) << "the round earns coins";
    run.Lift();
    run.TurnBeamAway(90);
    ASSERT_TRUE(run.FramesUntil([&] { return run.Lost(); }, 60 * SECONDS));
    ASSERT_TRUE(run.UntilPopup("YouLose", 5 * SECONDS));
    run.Frames(2 * SECONDS);  // the popup takes no taps at first
    ASSERT_TRUE(run.FramesUntil(
        [&] { return Element(run.Dump(), "ZumButton.DoubleCoins").value("interactable", false); },
        10 * SECONDS))
        << "the offer, once the rewarded advert has loaded";
    ASSERT_TRUE(run.Tap("DoubleCoins"));
    run.Frames(7 * SECONDS);  // the advert's countdown, watched out
    ASSERT_TRUE(run.Tap("AdClose"));
    ASSERT_TRUE(
        run.FramesUntil([&] { return Visible(run.Dump(), "UiText.NormalBody"); }, 5 * SECONDS));
    EXPECT_EQ(Element(run.Dump(), "UiText.NormalBody")["text"], "Your reward is multiplied by 2!");
}

}  // namespace
