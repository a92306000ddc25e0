// The settings of the local test ad network: how long each kind of advert
// takes to load, how often a load fills, how long a shown advert runs and how
// often a show fails. Read from "Config/testAdNetwork.json" in the assets (or
// the file given with --ads-config):
//
//   {"interstitial": {"loadSeconds": 1, "fillRate": 1, "countdownSeconds": 3, "showFailRate": 0},
//    "rewarded":     {"loadSeconds": 1, "fillRate": 1, "countdownSeconds": 5, "showFailRate": 0},
//    "banner":       {"loadSeconds": 1, "fillRate": 1}}
//
// Every key may be left out (its default stays). Seconds are from 0 to 3600,
// rates from 0 (never) to 1 (always). A file that is not such a document is
// refused whole, with one error line naming the file and the reason, and the
// defaults are used: the network never works with half a file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdk {

struct TestAdKindSettings {
    /// Seconds of real time from a load request (or the end of a show) to the outcome.
    float loadSeconds = 1;
    /// Share of loads that fill, from 0 to 1; outcomes are spread evenly, never drawn at random.
    float fillRate = 1;
    /// Interstitial: seconds before the close button appears. Rewarded: seconds to the reward.
    float countdownSeconds = 5;
    /// Share of shows that fail, from 0 to 1, spread like the fill rate.
    float showFailRate = 0;
};

struct TestAdNetworkSettings {
    static constexpr std::string_view RESOURCE = "Config/testAdNetwork.json";
    static constexpr float MAX_SECONDS = 3600;
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{64} * 1024;

    TestAdKindSettings interstitial{1, 1, 3, 0};
    TestAdKindSettings rewarded{1, 1, 5, 0};
    TestAdKindSettings banner{1, 1, 0, 0};
};

struct TestAdNetworkSettingsParse {
    std::optional<TestAdNetworkSettings> settings;  // none: refused
    std::string error;                              // why, when refused
};

TestAdNetworkSettingsParse ParseTestAdNetworkSettings(std::string_view text);

/// The settings from `file` (or, without one, from the engine's asset folder). A missing
/// asset file or a damaged file logs one error line and gives the defaults.
TestAdNetworkSettings LoadTestAdNetworkSettings(const std::optional<std::filesystem::path>& file);

}  // namespace engine::sdk
