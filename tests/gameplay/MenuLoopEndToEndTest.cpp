// The whole loop as a new player meets it, on the game's own hooks, driven by
// what happens rather than by frame numbers: the privacy policy on a fresh data
// folder, accepted; the tutorial over the paused round, played; the beam taken
// by the autoplay bot until an arrow is struck, then turned away from rest and
// let go until a tip ends the round; the lose popup; its menu button; the reset
// swinging the beam back until it rests. A second start of the binary opens the
// menu at once with the banner up, and the decoded save holds the coins earned.
// Each step is checked in the state dump and in analytics.jsonl; every wait has a
// frame budget, so no seed has to make particular arrows meet a fixed swing.
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "WholeGameRun.h"
#include "app/AppTestSupport.h"
#include "engine/ui/UiText.h"
#include "gui/GuiManager.h"

namespace {

using apptest::RunVantle;
using apptest::TempFolder;
using gameplay_test::SECONDS;
using gameplay_test::WholeGameRun;

nlohmann::json Dump(const TempFolder& folder, const char* name) {
    return nlohmann::json::parse(apptest::ReadFile(folder / name));
}

int CountEvents(const std::string& text, const std::string& event) {
    return apptest::CountOccurrences(text, "\"event\":\"" + event + "\"");
}

TEST(MenuLoopEndToEnd, FreshFolderToARoundLostAndBackToARestedMenuThenASecondStart) {
    TempFolder folder;
    const auto data = folder / "data";
    nlohmann::json privacy, tutorial, round, lost, menu, rested;
    std::string walletText;
    {
        WholeGameRun run(data, 5);
        run.Frames(30);
        privacy = run.Dump();
        ASSERT_TRUE(run.Tap("Accept"));
        ASSERT_TRUE(run.UntilPopup("Tutorial", 5 * SECONDS));
        tutorial = run.Dump();
        ASSERT_TRUE(run.Tap("Play"));
        ASSERT_TRUE(run.StrikeArrows(1, 60 * SECONDS)) << "the bot strikes an arrow";
        round = run.Dump();
        run.Lift();
        run.TurnBeamAway(90);  // so the reset has a swing to show
        ASSERT_TRUE(run.FramesUntil([&] { return run.Lost(); }, 60 * SECONDS))
            << "a tip reaches the still beam";
        // The popup's buttons take taps from half a second after it has entered.
        ASSERT_TRUE(run.UntilPopup("YouLose", 5 * SECONDS));
        run.Frames(SECONDS);
        lost = run.Dump();
        ASSERT_TRUE(run.Tap("LoseMenu"));
        ASSERT_TRUE(run.UntilScreen("MainMenu", 5 * SECONDS));
        menu = run.Dump();
        // The wallet's text draws its own coin (the currency's sprite tag), once.
        engine::GameObject* wallet =
            Gui::GuiManager::Instance()->GetCurrent()->Object().FindDescendant("UiText.Coins");
        ASSERT_NE(wallet, nullptr);
        walletText = wallet->GetComponent<engine::UiText>()->GetText();
        ASSERT_TRUE(
            run.FramesUntil([&] { return std::fabs(run.BeamAngle()) < 0.1f; }, 60 * SECONDS))
            << "the beam comes to rest";
        run.Frames(2);
        rested = run.Dump();
    }  // quits: the preferences are written

    EXPECT_EQ(privacy["gui"]["screen"], "PrivacyPolicy");
    EXPECT_EQ(privacy["gui"]["popup"], "PrivacyPolicy");
    EXPECT_FALSE(privacy.contains("ads")) << "nothing of the adverts before acceptance";

    EXPECT_EQ(tutorial["gui"]["popup"], "Tutorial");
    EXPECT_EQ(tutorial["game"]["state"], "Pause");
    EXPECT_EQ(tutorial["timeScale"], 0);

    EXPECT_EQ(round["gui"]["screen"], "Gameplay");
    EXPECT_EQ(round["gui"]["popup"], nullptr);
    EXPECT_EQ(round["game"]["state"], "Gameplay");
    EXPECT_EQ(round["game"]["grabbed"], true);

    EXPECT_EQ(lost["gui"]["popup"], "YouLose");
    EXPECT_EQ(lost["game"]["state"], "YouLose");
    EXPECT_EQ(lost["timeScale"], 0);
    EXPECT_GE(lost["game"]["hits"].get<int>(), 1) << "arrows were struck";
    EXPECT_GE(lost["game"]["coins"].get<int>(), lost["game"]["hits"].get<int>());
    EXPECT_EQ(lost["game"]["highscores"][1], lost["game"]["score"]);
    EXPECT_GE(std::fabs(lost["game"]["beamAngle"].get<double>()), 90);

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
    // when it opens (closed, it does not listen). The text carries the coin sprite.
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
    EXPECT_EQ(apptest::CountOccurrences(walletText, "<sprite="), 1) << walletText;
    int coinIcons = 0;
    for (const auto& e : menu["gui"]["elements"])
        if (e["path"].get<std::string>().find("SingleScreen.MainMenu/") != std::string::npos &&
            e["path"].get<std::string>().find("/Coins/") != std::string::npos &&
            e["kind"] == "UiImage")
            ++coinIcons;
    EXPECT_EQ(coinIcons, 0) << "no coin picture beside the wallet's own";

    EXPECT_LT(std::fabs(rested["game"]["beamAngle"].get<double>()), 0.1);
    EXPECT_EQ(rested["game"]["state"], "Menu");

    const std::string analytics = apptest::ReadFile(data / "analytics.jsonl");
    EXPECT_EQ(CountEvents(analytics, "ev_game_start"), 1);
    EXPECT_EQ(CountEvents(analytics, "ev_death"), 1);
    EXPECT_EQ(CountEvents(analytics, "ev_pausetomenu_click"), 1);
    EXPECT_EQ(CountEvents(analytics, "ev_level_start"), 0)
        << "the tutorial's round is not started from the menu";

    // A second start: the menu at once, the banner up, and the save holds the wallet.
    const auto second =
        RunVantle(folder, {"--headless", "--size", "540x960", "--data-dir", data.string(),
                           "--frames", "150", "--dump-state", (folder / "second.json").string()});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const nlohmann::json again = Dump(folder, "second.json");
    EXPECT_EQ(again["gui"]["screen"], "MainMenu");
    EXPECT_EQ(again["game"]["state"], "Menu");
    EXPECT_EQ(again["game"]["highscores"], lost["game"]["highscores"]);
    EXPECT_EQ(again["ads"]["banner"]["created"], true);
    EXPECT_EQ(again["ads"]["banner"]["visible"], true) << "the banner shows with the menu";
    EXPECT_EQ(second.err.find("Recorded"), std::string::npos)
        << "recorded analytics events are no warnings:\n"
        << second.err;
    const auto decoded = RunVantle(folder, {"--save-decode", (data / "GAMESAVE.json").string()});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
    const nlohmann::json save = nlohmann::json::parse(decoded.out);
    EXPECT_GT(save["playerProgressSave"]["sessionDayZeroTimestamp"].get<long long>(), 0);
    EXPECT_EQ(save["currencySave"]["currency"][0]["id"], "SoftCurrency");
    EXPECT_EQ(save["currencySave"]["currency"][0]["value"], lost["game"]["coins"])
        << "the coins earned reached the save";
}

// Play again at once: from the tap on the lose popup's menu button, a finger put on the beam
// where it comes to rest starts the next round within 0.8 s (it took 13 s when the beam
// swung back by 1 % a frame and refused every grab until it was within 0.1 degrees of 0).
TEST(MenuLoopEndToEnd, FromTheMenuTapAFingerOnTheBeamStartsTheNextRoundWithinEightTenths) {
    TempFolder folder;
    WholeGameRun run(folder / "data", 11);
    run.Frames(30);
    ASSERT_TRUE(run.Tap("Accept"));
    ASSERT_TRUE(run.UntilPopup("Tutorial", 5 * SECONDS));
    ASSERT_TRUE(run.Tap("Play"));
    ASSERT_TRUE(run.StrikeArrows(1, 60 * SECONDS));
    run.Lift();
    run.TurnBeamAway(200);  // the long way home would be 200 degrees, the short one 160
    ASSERT_TRUE(run.FramesUntil([&] { return run.Lost(); }, 60 * SECONDS));
    ASSERT_TRUE(run.UntilPopup("YouLose", 5 * SECONDS));
    run.Frames(SECONDS);
    ASSERT_TRUE(run.Tap("LoseMenu"));
    const int tapped = run.FramesRun();
    run.Touch(engine::InputEvent::Type::TouchDown, run.AroundCentre(0));
    ASSERT_TRUE(run.FramesUntil([&] { return run.State() == ZUM::Managers::GameState::Gameplay; },
                                10 * SECONDS))
        << "the held finger starts a round";
    const int frames = run.FramesRun() - tapped;
    std::printf("menu tap to a started round: %d frames (%.0f ms)\n", frames,
                1000.0 * frames / SECONDS);
    EXPECT_LE(frames, 48) << "0.8 s";
    EXPECT_NEAR(run.BeamAngle(), 0.0f, 1.0f) << "it started from rest";
}

}  // namespace
