// The sampler's splash shop played through the binary over a real save file:
// a first run writes the save, the test gives it 300 coins with the save tool,
// and a second run buys a splash with taps, goes back and quits. The save the
// run leaves behind is decoded and read as the next start would read it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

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

}  // namespace
