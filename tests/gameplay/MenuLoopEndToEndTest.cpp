// The whole loop through the binary, headless and scripted, as a new player
// meets it: the privacy policy on a fresh data folder, accepted; the tutorial
// over the paused round, played; the beam grabbed and spun until arrows are
// struck and a tip ends the round; the lose popup; its menu button; the reset
// swinging the beam back until the menu can start a round again. A second
// start opens the menu at once and the decoded save holds the coins earned. Each step is checked in
// the dump and in analytics.jsonl.
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AppTestSupport.h"

namespace {

using apptest::RunVantle;
using apptest::TempFolder;

/// Steps of the script: the frame each dump is taken at.
constexpr int PRIVACY = 30, TUTORIAL = 150, ROUND = 300, LOST = 780, MENU = 840, RESTED = 2000;

std::string LoopScript(const TempFolder& folder) {
    auto dump = [&folder](int frame, const char* name) {
        return "at " + std::to_string(frame) + " dump " + (folder / name).string() + "\n";
    };
    std::ostringstream s;
    s << dump(PRIVACY, "privacy.json") << "at 40 tap Accept\n"
      << dump(TUTORIAL, "tutorial.json") << "at 160 tap Play\n"
      << "at 200 touch-down 400 480\n";
    // Turn the finger around the beam's centre, anticlockwise, 0.1 rad a frame.
    float angle = 0;
    for (int frame = 201; frame < 520; ++frame) {
        angle += 0.1f;
        s << "at " << frame << " touch-move " << std::lround(270 + 130 * std::cos(angle)) << " "
          << std::lround(480 + 130 * std::sin(angle)) << "\n";
        if (frame == ROUND) s << dump(ROUND, "round.json");
    }
    s << "at 520 touch-up\n"
      << dump(LOST, "lost.json") << "at 800 tap LoseMenu\n"
      << dump(MENU, "menu.json") << dump(RESTED, "rested.json") << "at 2001 quit\n";
    return s.str();
}

nlohmann::json Dump(const TempFolder& folder, const char* name) {
    return nlohmann::json::parse(apptest::ReadFile(folder / name));
}

int CountEvents(const std::string& text, const std::string& event) {
    return apptest::CountOccurrences(text, "\"event\":\"" + event + "\"");
}

TEST(MenuLoopEndToEnd, FreshFolderToARoundLostAndBackToARestedMenuThenASecondStart) {
    TempFolder folder;
    apptest::WriteFile(folder / "loop.txt", LoopScript(folder));
    const auto data = folder / "data";
    const auto run =
        RunVantle(folder, {"--headless", "--seed", "5", "--size", "540x960", "--data-dir",
                           data.string(), "--script", (folder / "loop.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const nlohmann::json privacy = Dump(folder, "privacy.json");
    EXPECT_EQ(privacy["gui"]["screen"], "PrivacyPolicy");
    EXPECT_EQ(privacy["gui"]["popup"], "PrivacyPolicy");

    const nlohmann::json tutorial = Dump(folder, "tutorial.json");
    EXPECT_EQ(tutorial["gui"]["popup"], "Tutorial");
    EXPECT_EQ(tutorial["game"]["state"], "Pause");
    EXPECT_EQ(tutorial["timeScale"], 0);

    const nlohmann::json round = Dump(folder, "round.json");
    EXPECT_EQ(round["gui"]["screen"], "Gameplay");
    EXPECT_EQ(round["gui"]["popup"], nullptr);
    EXPECT_EQ(round["game"]["state"], "Gameplay");
    EXPECT_EQ(round["game"]["grabbed"], true);

    const nlohmann::json lost = Dump(folder, "lost.json");
    EXPECT_EQ(lost["gui"]["popup"], "YouLose");
    EXPECT_EQ(lost["game"]["state"], "YouLose");
    EXPECT_EQ(lost["timeScale"], 0);
    EXPECT_GE(lost["game"]["hits"].get<int>(), 1) << "arrows were struck";
    EXPECT_GE(lost["game"]["coins"].get<int>(), lost["game"]["hits"].get<int>());
    EXPECT_EQ(lost["game"]["highscores"][1], lost["game"]["score"]);

    const nlohmann::json menu = Dump(folder, "menu.json");
    EXPECT_EQ(menu["gui"]["screen"], "MainMenu");
    EXPECT_EQ(menu["gui"]["popup"], nullptr);
    EXPECT_EQ(menu["game"]["state"], "Menu");
    EXPECT_EQ(menu["game"]["mode"], "MENU");
    EXPECT_EQ(menu["game"]["score"], 0) << "the reset restored the round's values";
    EXPECT_EQ(menu["game"]["coins"], 0);
    EXPECT_EQ(menu["game"]["activeArrows"], 0);
    EXPECT_GT(std::fabs(menu["game"]["beamAngle"].get<double>()), 1) << "still swinging back";
    EXPECT_EQ(menu["timeScale"], 1);
    // The menu's own wallet: the splash shop has a "UiText.Coins" too, which it refreshes
    // when it opens (closed, it does not listen).
    int wallets = 0;
    for (const auto& e : menu["gui"]["elements"]) {
        if (e["name"] != "UiText.Coins" ||
            e["path"].get<std::string>().find("SingleScreen.MainMenu/") == std::string::npos)
            continue;
        ++wallets;
        EXPECT_EQ(e["visible"], true);
        EXPECT_EQ(e["text"], std::to_string(lost["game"]["coins"].get<int>()))
            << "the menu shows the wallet";
    }
    EXPECT_EQ(wallets, 1) << "the menu has one wallet label";

    const nlohmann::json rested = Dump(folder, "rested.json");
    EXPECT_LT(std::fabs(rested["game"]["beamAngle"].get<double>()), 0.1);
    EXPECT_EQ(rested["game"]["state"], "Menu");

    const std::string analytics = apptest::ReadFile(data / "analytics.jsonl");
    EXPECT_EQ(CountEvents(analytics, "ev_game_start"), 1);
    EXPECT_EQ(CountEvents(analytics, "ev_death"), 1);
    EXPECT_EQ(CountEvents(analytics, "ev_pausetomenu_click"), 1);
    EXPECT_EQ(CountEvents(analytics, "ev_level_start"), 0)
        << "the tutorial's round is not started from the menu";

    // A second start: the menu at once, and the save holds the wallet.
    const auto second =
        RunVantle(folder, {"--headless", "--size", "540x960", "--data-dir", data.string(),
                           "--frames", "120", "--dump-state", (folder / "second.json").string()});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const nlohmann::json again = Dump(folder, "second.json");
    EXPECT_EQ(again["gui"]["screen"], "MainMenu");
    EXPECT_EQ(again["game"]["state"], "Menu");
    EXPECT_EQ(again["game"]["highscores"], lost["game"]["highscores"]);
    const auto decoded = RunVantle(folder, {"--save-decode", (data / "GAMESAVE.json").string()});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
    const nlohmann::json save = nlohmann::json::parse(decoded.out);
    EXPECT_GT(save["playerProgressSave"]["sessionDayZeroTimestamp"].get<long long>(), 0);
    EXPECT_EQ(save["currencySave"]["currency"][0]["id"], "SoftCurrency");
    EXPECT_EQ(save["currencySave"]["currency"][0]["value"], lost["game"]["coins"])
        << "the coins earned reached the save";
}

}  // namespace
