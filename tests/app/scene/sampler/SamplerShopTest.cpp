// The sampler's splash shop played through the binary over a real save file:
// a first run writes the save, the test gives it 300 coins with the save tool,
// and a second run buys a splash with taps, goes back and quits. The save the
// run leaves behind is decoded and read as the next start would read it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"

namespace {

class SamplerShop : public ::testing::Test {
  protected:
    apptest::TempFolder folder;
    std::string F(const char* name) const { return (folder / name).string(); }

    nlohmann::json DecodeSave() {
        const apptest::ProcessResult decoded =
            apptest::RunVantle(folder, {"--save-decode", F("data/GAMESAVE.json")});
        EXPECT_EQ(decoded.exitCode, 0) << decoded.err;
        return nlohmann::json::parse(decoded.out);
    }
    void EncodeSave(const nlohmann::json& save) {
        apptest::WriteFile(folder / "edited.json", save.dump());
        const apptest::ProcessResult encoded = apptest::RunVantle(
            folder, {"--save-encode", F("edited.json"), F("data/GAMESAVE.json")});
        ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
    }
    apptest::ProcessResult Run(const std::string& script) {
        apptest::WriteFile(folder / "tour.txt", script);
        return apptest::RunVantle(
            folder, {"--headless", "--sampler", "--size", "540x960", "--data-dir", F("data"),
                     "--script", F("tour.txt"), "--dump-state", F("end.json")});
    }
    static nlohmann::json& Splashes(nlohmann::json& save) {
        return save["inventorySave"]["itemSets"][0];
    }
    static int PartsCollected(nlohmann::json& save) {
        int parts = 0;
        for (const auto& item : Splashes(save)["items"]) parts += item["collected"].get<int>();
        return parts;
    }
    /// The analytics events of the run, in order, the advert ones with their placement.
    std::vector<std::string> Events() {
        std::vector<std::string> out;
        std::istringstream lines(apptest::ReadFile(folder / "data" / "analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            const auto entry = nlohmann::json::parse(line);
            const std::string name = entry.value("event", "");
            if (name.rfind("ev_rewarded", 0) != 0 && name.rfind("ev_splash", 0) != 0) continue;
            const auto& p = entry["parameters"];
            out.push_back(name + (p.contains("placementAd")
                                      ? " " + p["placementAd"].get<std::string>()
                                      : ""));
        }
        return out;
    }
    static nlohmann::json Element(const nlohmann::json& dump, const std::string& name) {
        for (const auto& e : dump["gui"]["elements"])
            if (e["name"] == name) return e;
        return nullptr;
    }
};

TEST_F(SamplerShop, ASplashBoughtWithTapsIsUnlockedSelectedAndPaidForInTheSave) {
    ASSERT_EQ(Run("at 30 tap Splashes\nat 80 quit\n").exitCode, 0);
    nlohmann::json save = DecodeSave();
    ASSERT_EQ(save["currencySave"]["currency"][0]["id"], "SoftCurrency");
    save["currencySave"]["currency"][0]["value"] = 300;
    const std::string before = Splashes(save)["selectedItemId"];
    EncodeSave(save);

    // The roulette over the locked splashes takes about 1.5 x (1 + 0.3 x 14) s, 8 s here.
    const apptest::ProcessResult run =
        Run("at 30 tap Splashes\n"
            "at 80 tap BuyRandom\n"
            "at 120 dump " +
            F("sweep.json") +
            "\n"
            "at 900 key-down Escape\nat 901 key-up Escape\n"
            "at 960 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto sweep = nlohmann::json::parse(apptest::ReadFile(folder / "sweep.json"));
    EXPECT_EQ(sweep["gui"]["screen"], "Customise");
    const auto end = nlohmann::json::parse(apptest::ReadFile(folder / "end.json"));
    EXPECT_EQ(end["gui"]["screen"], "MainMenu");

    nlohmann::json after = DecodeSave();
    EXPECT_EQ(after["currencySave"]["currency"][0]["value"], 0);
    const std::string bought = Splashes(after)["selectedItemId"];
    EXPECT_NE(bought, before);
    bool found = false;
    for (const auto& item : Splashes(after)["items"])
        if (item["id"] == bought) {
            found = true;
            EXPECT_GE(item["unlockTime"].get<long long>(), 0);
            EXPECT_GE(item["collected"].get<int>(), 1);
        }
    EXPECT_TRUE(found) << bought;
}

// The test network's rewarded advert fills a second after start-up and grants after five
// seconds of showing; `tap AdClose` ends it (before the grant: skipped).
TEST_F(SamplerShop, AnAdvertWatchedToItsEndUnlocksOnePartThenTheButtonRestsWithItsTimer) {
    const auto started = std::chrono::steady_clock::now();
    const apptest::ProcessResult run =
        Run("at 30 tap Splashes\n"
            "at 130 tap UnlockPart\n"
            "at 140 dump " +
            F("showing.json") +
            "\n"
            "at 470 tap AdClose\n"
            "at 1200 dump " +
            F("rested.json") +
            "\n"
            "at 1210 tap UnlockPart\n"
            "at 1240 quit\n");
    const long long tookSeconds = std::chrono::ceil<std::chrono::seconds>(
                                      std::chrono::steady_clock::now() - started)
                                      .count();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto showing = nlohmann::json::parse(apptest::ReadFile(folder / "showing.json"));
    EXPECT_EQ(showing["ads"]["rewarded"]["showing"], true);
    const auto rested = nlohmann::json::parse(apptest::ReadFile(folder / "rested.json"));
    EXPECT_EQ(rested["gui"]["dialog"], nullptr) << "no reward dialog: the roulette shows the prize";
    // The timer counts the 30 minutes down on the wall clock, which runs on while the frames
    // between the reward and the dump are played (longer on a loaded machine).
    const std::string timer = Element(rested, "UiText.Cooldown")["text"];
    ASSERT_THAT(timer, ::testing::MatchesRegex("[0-9][0-9]:[0-5][0-9]"));
    const long long left = std::stoll(timer.substr(0, 2)) * 60 + std::stoll(timer.substr(3));
    constexpr long long COOLDOWN_SECONDS = 30LL * 60;
    EXPECT_LE(left, COOLDOWN_SECONDS) << timer;
    EXPECT_GE(left, COOLDOWN_SECONDS - tookSeconds)
        << timer << " after a run of " << tookSeconds << " s";
    EXPECT_EQ(Element(rested, "WatchCooldown")["visible"], true);
    // The resting button takes no tap: no second advert starts.
    const auto end = nlohmann::json::parse(apptest::ReadFile(folder / "end.json"));
    EXPECT_EQ(end["ads"]["rewarded"]["showing"], false);
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"ev_rewarded_show customise", "ev_rewarded_success",
                                        "ev_splash_rewarded_purchase"}));

    nlohmann::json save = DecodeSave();
    EXPECT_EQ(PartsCollected(save), 3) << "the two free splashes and the part won";
    EXPECT_GT(Splashes(save)["nextAdReadyTimestamp"].get<long long>(), 0);
}

TEST_F(SamplerShop, AnAdvertClosedBeforeItsEndShowsTheErrorAndUnlocksNothing) {
    const apptest::ProcessResult run =
        Run("at 30 tap Splashes\n"
            "at 130 tap UnlockPart\n"
            "at 250 tap AdClose\n"
            "at 300 dump " +
            F("error.json") +
            "\n"
            "at 310 tap WithImageNext\n"
            "at 400 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto error = nlohmann::json::parse(apptest::ReadFile(folder / "error.json"));
    EXPECT_EQ(error["gui"]["dialog"], "GenericMsgBox");
    EXPECT_EQ(Events(), (std::vector<std::string>{"ev_rewarded_show customise",
                                                  "ev_rewarded_skipped customise"}));
    nlohmann::json save = DecodeSave();
    EXPECT_EQ(PartsCollected(save), 2) << "only the two free splashes";
    EXPECT_EQ(Splashes(save)["nextAdReadyTimestamp"], -1);
}

}  // namespace
