// The sampler's Adverts card, played through the binary: a rewarded test
// advert watched to its grant and closed with `tap AdClose`, as the dump and
// analytics.jsonl record it; the same card with `--ads none`; a damaged
// settings file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AppTestSupport.h"

namespace {

/// The events analytics.jsonl recorded, with their "placementAd" when given.
std::vector<std::string> RecordedEvents(const std::filesystem::path& file) {
    std::vector<std::string> events;
    std::istringstream lines(apptest::ReadFile(file));
    // Each line of the log is parsed as a JSON value of its own. A line that is not valid JSON
    // makes parse throw, which fails the calling test instead of quietly shortening the list.
    for (std::string line; std::getline(lines, line);) {
        const auto entry = nlohmann::json::parse(line);
        // The default "" lets an entry without a "call" be skipped like one of another kind. A
        // LogEvent entry must have an "event", because at() throws without it.
        if (entry.value("call", "") != "LogEvent") continue;
        std::string name = entry.at("event");
        if (entry.contains("parameters") && entry["parameters"].contains("placementAd"))
            name += " " + entry["parameters"]["placementAd"].get<std::string>();
        // rfind with position 0 is a starts-with test, so the placement already appended to the
        // name does not disturb it: "ev_rewarded_show other" still matches "ev_rewarded".
        if (name.rfind("ev_rewarded", 0) == 0 || name.rfind("ev_interstitial", 0) == 0)
            events.push_back(name);
    }
    return events;
}

// at() makes a dump without an "ads" section throw, so a wrong dump cannot pass as one whose
// values are merely empty.
nlohmann::json Ads(const std::filesystem::path& dump) {
    return nlohmann::json::parse(apptest::ReadFile(dump)).at("ads");
}

TEST(SamplerAdverts, ARewardedAdvertWatchedToItsGrantAndClosedPaysAndIsRecorded) {
    apptest::TempFolder folder;
    // Returns a std::string, not a path or a literal, because the script below is joined with +
    // and the argument list takes the same strings.
    const auto f = [&](const char* name) { return (folder / name).string(); };
    // The advert fills a second after start-up and runs five seconds (the shipped settings).
    apptest::WriteFile(folder / "tour.txt",
                       "at 30 tap Widgets\n"
                       "at 80 tap Adverts\n"
                       "at 130 tap Rewarded\n"
                       "at 140 dump " +
                           f("showing.json") +
                           "\n"
                           "at 470 dump " +
                           f("granted.json") +
                           "\n"
                           "at 480 tap AdClose\n"
                           "at 520 dump " +
                           f("dialog.json") +
                           "\n"
                           "at 530 tap WithImageNext\n"
                           "at 570 quit\n");
    // The script takes three dumps of its own during the run; end.json comes from the command line
    // instead and is read below as the state at the end.
    const apptest::ProcessResult run = apptest::RunVantle(
        folder, {"--headless", "--sampler", "--size", "540x960", "--data-dir", f("data"),
                 "--script", f("tour.txt"), "--dump-state", f("end.json")});
    // Fatal, since the dumps read below are only worth checking after a run that ended normally.
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const auto showing = Ads(folder / "showing.json");
    EXPECT_EQ(showing["network"], "test");
    EXPECT_EQ(showing["rewarded"]["showing"], true);
    EXPECT_EQ(showing["rewarded"]["granted"], false);
    // This dump is taken at 470, before the tap on AdClose at 480, so the grant comes from
    // watching the advert and not from closing it.
    EXPECT_EQ(Ads(folder / "granted.json")["rewarded"]["granted"], true);
    const auto dialog = nlohmann::json::parse(apptest::ReadFile(folder / "dialog.json"));
    EXPECT_EQ(dialog["gui"]["dialog"], "GenericMsgBox");
    EXPECT_EQ(dialog["ads"]["rewarded"]["showing"], false);
    const auto end = Ads(folder / "end.json");
    EXPECT_EQ(end["rewarded"]["ready"], true) << "the next advert has loaded";
    EXPECT_EQ(end["banner"]["created"], true);
    EXPECT_EQ(end["banner"]["visible"], false);
    // The whole list is compared, so a missing, repeated or reordered event fails. The success
    // event is expected without a placement, the show event with "other".
    EXPECT_EQ(RecordedEvents(folder / "data" / "analytics.jsonl"),
              (std::vector<std::string>{"ev_rewarded_show other", "ev_rewarded_success"}));
}

TEST(SamplerAdverts, WithoutAdsTheButtonSaysThereIsNoAdvert) {
    apptest::TempFolder folder;
    const auto f = [&](const char* name) { return (folder / name).string(); };
    apptest::WriteFile(folder / "tour.txt",
                       "at 30 tap Widgets\nat 80 tap Adverts\nat 200 tap Rewarded\n"
                       "at 240 quit\n");
    const apptest::ProcessResult run = apptest::RunVantle(
        folder, {"--headless", "--sampler", "--ads", "none", "--data-dir", f("data"), "--script",
                 f("tour.txt"), "--dump-state", f("end.json")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto end = nlohmann::json::parse(apptest::ReadFile(folder / "end.json"));
    EXPECT_EQ(end["ads"]["network"], "none");
    EXPECT_EQ(end["ads"]["rewarded"]["ready"], false);
    // The message box has the same name here as after a paid advert, so the dialog alone does not
    // tell the two outcomes apart; the recorded event below does.
    EXPECT_EQ(end["gui"]["dialog"], "GenericMsgBox");
    EXPECT_EQ(RecordedEvents(folder / "data" / "analytics.jsonl"),
              std::vector<std::string>{"ev_rewarded_notready other"});
}

TEST(SamplerAdverts, ADamagedSettingsFileIsOneErrorLineAndTheRunGoesOn) {
    apptest::TempFolder folder;
    // The text stops after a colon, so it cannot be parsed at all, as opposed to valid JSON with
    // an odd value.
    apptest::WriteFile(folder / "ads.json", "{\"rewarded\": {\"fillRate\": ");
    const apptest::ProcessResult run = apptest::RunVantle(
        folder, {"--headless", "--sampler", "--frames", "90", "--ads-config",
                 (folder / "ads.json").string(), "--dump-state", (folder / "end.json").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Test ad network settings '" + (folder / "ads.json").string() +
                           "': not valid JSON; using the defaults"),
              std::string::npos)
        << run.err;
    // An advert that is ready after 90 frames shows that the run went on with working defaults,
    // beyond printing the message.
    EXPECT_EQ(Ads(folder / "end.json")["rewarded"]["ready"], true);
}

TEST(SamplerAdverts, AnUnknownNetworkEndsTheRunWithTwo) {
    apptest::TempFolder folder;
    const apptest::ProcessResult run = apptest::RunVantle(folder, {"--ads", "live"});
    EXPECT_EQ(run.exitCode, 2);
    // The message must name both accepted values and the rejected one; the error output is printed
    // if it does not.
    EXPECT_NE(run.err.find("expected 'test' or 'none', not 'live'"), std::string::npos) << run.err;
}

}  // namespace
