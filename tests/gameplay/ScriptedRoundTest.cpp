// A whole first run through the binary, headless and scripted: the privacy
// policy accepted, the tutorial's Play, the beam grabbed by a touch on it and
// swung back and forth with touch moves, arrows struck, and the round lost.
// The dump's game block and analytics.jsonl tell what happened.
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AppTestSupport.h"

namespace {

using apptest::RunVantle;
using apptest::TempFolder;

/// The script: accept, play, touch the beam right of its centre (540 x 960 screen), then
/// swing the finger around the centre, turning every half second.
std::string RoundScript(const TempFolder& folder) {
    std::ostringstream s;
    s << "at 110 tap Accept\n"
      << "at 195 dump " << (folder / "tutorial.json").string() << "\n"
      << "at 200 tap Play\n"
      << "at 240 touch-down 400 480\n"
      << "at 244 dump " << (folder / "grabbed.json").string() << "\n";
    float angle = 0;
    for (int i = 0; i < 2400; ++i) {
        angle += (i / 30) % 2 == 0 ? 0.1f : -0.1f;
        s << "at " << 242 + i << " touch-move " << 270 + 130 * std::cos(angle) << " "
          << 480 + 130 * std::sin(angle) << "\n";
    }
    s << "at 2700 quit\n";
    return s.str();
}

nlohmann::json Game(const std::filesystem::path& dump) {
    return nlohmann::json::parse(apptest::ReadFile(dump)).at("game");
}

TEST(ScriptedRound, FirstRunThroughTheTutorialToARoundWithHitsAndALoss) {
    TempFolder folder;
    apptest::WriteFile(folder / "round.txt", RoundScript(folder));
    const auto data = folder / "data";
    const auto result =
        RunVantle(folder, {"--headless", "--seed", "3", "--size", "540x960", "--data-dir",
                           data.string(), "--script", (folder / "round.txt").string(),
                           "--dump-state", (folder / "end.json").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;

    const nlohmann::json tutorial = Game(folder / "tutorial.json");
    EXPECT_EQ(tutorial["state"], "Pause") << "the first round waits under the tutorial";
    EXPECT_EQ(tutorial["mode"], "GAME");

    const nlohmann::json grabbed = Game(folder / "grabbed.json");
    EXPECT_EQ(grabbed["state"], "Gameplay");
    EXPECT_EQ(grabbed["grabbed"], true);

    const nlohmann::json end = Game(folder / "end.json");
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
    const nlohmann::json again = Game(folder / "second.json");
    EXPECT_EQ(again["state"], "Menu");
    EXPECT_EQ(again["mode"], "MENU");
    EXPECT_EQ(again["highscores"], end["highscores"]);
    const nlohmann::json gui =
        nlohmann::json::parse(apptest::ReadFile(folder / "second.json")).at("gui");
    EXPECT_EQ(gui["screen"], "MainMenu");
}

/// The beam grabbed at `start` (touching it right of its centre) and swung back and forth
/// until `end`.
std::string Swing(int start, int end) {
    std::ostringstream s;
    s << "at " << start << " touch-down 400 480\n";
    float angle = 0;
    for (int frame = start + 2; frame < end; ++frame) {
        angle += ((frame - start) / 30) % 2 == 0 ? 0.1f : -0.1f;
        s << "at " << frame << " touch-move " << 270 + 130 * std::cos(angle) << " "
          << 480 + 130 * std::sin(angle) << "\n";
    }
    return s.str();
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
    const auto run = [&](const std::string& script, const char* dump, const char* seed) {
        apptest::WriteFile(folder / "script.txt", script);
        return RunVantle(folder, {"--headless", "--seed", seed, "--size", "540x960", "--data-dir",
                                  data.string(), "--script", (folder / "script.txt").string(),
                                  "--dump-state", (folder / dump).string()});
    };
    // A first round (privacy, tutorial, a loss) writes the save; then the wallet gets 300.
    const auto first = run(RoundScript(folder), "first.json", "3");
    ASSERT_EQ(first.exitCode, 0) << first.err;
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
    // again; the beam was at rest) -> a round (seed 8: one in which this swing strikes arrows).
    const auto shop =
        run("at 120 tap Customise\n"
            "at 170 tap BuyRandom\n"
            "at 890 dump " +
                (folder / "bought.json").string() +
                "\n"
                "at 900 key-down Escape\nat 901 key-up Escape\n"
                "at 1090 dump " +
                (folder / "ready.json").string() + "\n" + Swing(1100, 2800) +
                "at 2800 quit\n",
            "end.json", "8");
    ASSERT_EQ(shop.exitCode, 0) << shop.err;
    const auto bought = nlohmann::json::parse(apptest::ReadFile(folder / "bought.json"));
    EXPECT_EQ(bought["gui"]["screen"], "Customise");
    // Before the touch: back on the menu with the reset over (it ends once the beam rests),
    // so the touch grabs the beam.
    const auto ready = nlohmann::json::parse(apptest::ReadFile(folder / "ready.json"));
    EXPECT_EQ(ready["gui"]["screen"], "MainMenu");
    EXPECT_EQ(ready["game"]["state"], "Menu");
    EXPECT_LT(std::fabs(ready["game"]["beamAngle"].get<double>()), 0.1);
    const nlohmann::json end = Game(folder / "end.json");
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
