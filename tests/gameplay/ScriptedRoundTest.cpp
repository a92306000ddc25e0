// A whole first run on the game's own hooks: the privacy policy accepted, the
// tutorial's Play, the beam taken by the autoplay bot until arrows are struck,
// then turned away and let go until a tip ends the round. The dump's game block,
// analytics.jsonl, the save and the preferences on disk tell what happened; a
// second start of the binary keeps the record. Then a splash bought in the shop
// colours the next round's stains. Every wait runs until its condition, within a
// frame budget: no seed has to make particular arrows meet a fixed swing.
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "WholeGameRun.h"
#include "app/AppTestSupport.h"
#include "gui/GuiManager.h"

namespace {

using apptest::RunVantle;
using apptest::TempFolder;
using gameplay_test::SECONDS;
using gameplay_test::WholeGameRun;

/// The dumps a first run takes on its way.
struct FirstRun {
    nlohmann::json tutorial, grabbed, end;
};

/// Accept, Play, strike `hits` arrows, turn the beam away, let go until the round is lost.
FirstRun PlayFirstRun(WholeGameRun& run, int hits) {
    FirstRun out;
    EXPECT_TRUE(run.UntilPopup("PrivacyPolicy", 5 * SECONDS));
    EXPECT_TRUE(run.Tap("Accept"));
    EXPECT_TRUE(run.UntilPopup("Tutorial", 5 * SECONDS));
    out.tutorial = run.Dump();
    EXPECT_TRUE(run.Tap("Play"));
    EXPECT_TRUE(run.StrikeArrows(hits, 60 * SECONDS)) << "the bot strikes " << hits;
    out.grabbed = run.Dump();
    run.Lift();
    run.TurnBeamAway(90);
    EXPECT_TRUE(run.FramesUntil([&] { return run.Lost(); }, 60 * SECONDS))
        << "a tip reaches the still beam";
    run.Frames(SECONDS);  // the loss's save is written
    out.end = run.Dump();
    return out;
}

TEST(ScriptedRound, FirstRunThroughTheTutorialToARoundWithHitsAndALoss) {
    TempFolder folder;
    const auto data = folder / "data";
    FirstRun first;
    {
        WholeGameRun run(data, 3);
        first = PlayFirstRun(run, 2);
    }  // quits: the preferences are written

    const nlohmann::json& tutorial = first.tutorial["game"];
    EXPECT_EQ(tutorial["state"], "Pause") << "the first round waits under the tutorial";
    EXPECT_EQ(tutorial["mode"], "GAME");

    const nlohmann::json& grabbed = first.grabbed["game"];
    EXPECT_EQ(grabbed["state"], "Gameplay");
    EXPECT_EQ(grabbed["grabbed"], true);

    const nlohmann::json& end = first.end["game"];
    EXPECT_EQ(end["state"], "YouLose");
    EXPECT_EQ(end["tryb"], 1);
    EXPECT_GE(end["hits"].get<int>(), 2);
    EXPECT_EQ(end["score"], end["hits"]) << "one point a hit in mode 1";
    EXPECT_GE(end["coins"].get<int>(), end["hits"].get<int>());
    EXPECT_EQ(end["highscores"][1], end["score"]);
    EXPECT_EQ(end["lockedModes"], nlohmann::json::array({2, 3, 4, 5}));
    EXPECT_NE(end["beamAngle"], 0);

    const std::string analytics = apptest::ReadFile(data / "analytics.jsonl");
    EXPECT_EQ(apptest::CountOccurrences(analytics, "\"event\":\"ev_game_start\""), 1);
    EXPECT_EQ(apptest::CountOccurrences(analytics, "\"event\":\"ev_death\""), 1);
    EXPECT_TRUE(std::filesystem::exists(data / "GAMESAVE.json"));
    EXPECT_NE(apptest::ReadFile(data / "preferences.json").find("highscores"), std::string::npos)
        << "the new high score reached the disk";

    // The round's coins went into the wallet hit by hit and reached the save with the loss.
    const auto decoded = RunVantle(folder, {"--save-decode", (data / "GAMESAVE.json").string()});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
    const nlohmann::json save = nlohmann::json::parse(decoded.out);
    EXPECT_EQ(save["currencySave"]["currency"][0]["value"], end["coins"]);
    EXPECT_NE(analytics.find("\"pointsLocal\":\"" + std::to_string(end["score"].get<int>()) + "\""),
              std::string::npos)
        << "ev_death carries the round's score";

    // A second start opens the main menu, with the record kept.
    const auto second =
        RunVantle(folder, {"--headless", "--size", "540x960", "--data-dir", data.string(),
                           "--frames", "120", "--dump-state", (folder / "second.json").string()});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const nlohmann::json again = nlohmann::json::parse(apptest::ReadFile(folder / "second.json"));
    EXPECT_EQ(again["game"]["state"], "Menu");
    EXPECT_EQ(again["game"]["mode"], "MENU");
    EXPECT_EQ(again["game"]["highscores"], end["highscores"]);
    EXPECT_EQ(again["gui"]["screen"], "MainMenu");
}

/// "#RRGGBB" from the content's "#RRGGBB" or "#RRGGBBAA".
std::string Hex(const nlohmann::json& colour) {
    std::string text = colour.get<std::string>();
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text.substr(0, 7);
}

TEST(ScriptedRound, ASplashBoughtInTheShopColoursTheNextRoundsStains) {
    TempFolder folder;
    const auto data = folder / "data";
    // A first round (privacy, tutorial, a loss) writes the save; then the wallet gets 300.
    {
        WholeGameRun run(data, 3);
        PlayFirstRun(run, 1);
    }
    const auto decoded = RunVantle(folder, {"--save-decode", (data / "GAMESAVE.json").string()});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
    nlohmann::json save = nlohmann::json::parse(decoded.out);
    save["currencySave"]["currency"][0]["value"] = 300;
    apptest::WriteFile(folder / "rich.json", save.dump());
    ASSERT_EQ(RunVantle(folder, {"--save-encode", (folder / "rich.json").string(),
                                 (data / "GAMESAVE.json").string()})
                  .exitCode,
              0);

    // Menu -> the shop -> buy (the roulette runs about 8 s) -> back (the menu's reset runs
    // again; the beam was at rest) -> a round with a hit, lost.
    nlohmann::json bought, ready, end;
    {
        WholeGameRun run(data, 8);
        ASSERT_TRUE(run.UntilScreen("MainMenu", 5 * SECONDS));
        ASSERT_TRUE(run.Tap("Customise"));
        ASSERT_TRUE(run.UntilScreen("Customise", 5 * SECONDS));
        ASSERT_TRUE(run.Tap("BuyRandom"));
        run.Frames(12 * SECONDS);
        bought = run.Dump();
        run.Key("Escape");
        // Back on the menu with the reset over (it ends once the beam rests).
        ASSERT_TRUE(run.FramesUntil(
            [&] {
                return WholeGameRun::ScreenOpen("MainMenu") && std::fabs(run.BeamAngle()) < 0.1f;
            },
            10 * SECONDS));
        ready = run.Dump();
        ASSERT_TRUE(run.StrikeArrows(1, 60 * SECONDS)) << "the round struck an arrow";
        run.Lift();
        ASSERT_TRUE(run.FramesUntil([&] { return run.Lost(); }, 60 * SECONDS));
        run.Frames(SECONDS);
        end = run.Dump()["game"];
    }
    EXPECT_EQ(bought["gui"]["screen"], "Customise");
    EXPECT_EQ(ready["gui"]["screen"], "MainMenu");
    EXPECT_EQ(ready["game"]["state"], "Menu");
    ASSERT_GE(end["hits"].get<int>(), 1) << "the round struck arrows";

    const auto after = RunVantle(folder, {"--save-decode", (data / "GAMESAVE.json").string()});
    const nlohmann::json saved = nlohmann::json::parse(after.out);
    EXPECT_EQ(saved["currencySave"]["currency"][0]["value"], end["coins"])
        << "300 paid, then the round's coins";
    const std::string chosen = saved["inventorySave"]["itemSets"][0]["selectedItemId"];
    EXPECT_NE(chosen, "white") << "the bought splash is the selected one";
    const nlohmann::json content = nlohmann::json::parse(apptest::ReadFile(
        std::filesystem::path(VANTLE_SOURCE_DIR) / "assets/Content/InventoryContentData.json"));
    std::string colour;
    for (const auto& splash : content["splashes"])
        if (splash["id"] == chosen) colour = Hex(splash["color"]);
    ASSERT_FALSE(colour.empty()) << chosen;
    EXPECT_EQ(end["stainColors"], nlohmann::json::array({colour}));
}

}  // namespace
