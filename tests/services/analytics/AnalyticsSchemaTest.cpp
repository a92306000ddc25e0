/*
 * Checks the parsing of the analytics schema, the limits it must keep and the shipped schema file
 * itself. The shipped file is read from the source tree and compared with the lists of events and
 * parameters below, so a change to either side alone makes a test fail. Small schemas built in the
 * code cover the limit messages and the tolerated gaps. The last test loads the shipped file
 * through the resource path that the game uses.
 */
#include "services/analytics/AnalyticsSchema.h"

#include <gtest/gtest.h>

#include <set>

#include "services/ServicesTestSupport.h"
#include "services/analytics/AnalyticsEvents.h"

using namespace ZUM::Services::Analytics;

namespace {

// Every event the game sends, by the subsystem that sends it.
const std::set<std::string> GAME_EVENTS = {"ev_game_start",
                                           "ev_login_day",
                                           "ev_death",
                                           "ev_level_start",
                                           "ev_5hitBonus",
                                           "ev_angle360Bonus",
                                           "ev_pausetomenu_click",
                                           "ev_gui_open_screen",
                                           "ev_gui_open_popup",
                                           "ev_splash_IGC_purchase",
                                           "ev_splash_rewarded_purchase",
                                           "ev_achievement",
                                           "ev_interstitial_show",
                                           "ev_interstitial_failed",
                                           "ev_interstitial_notready",
                                           "ev_rewarded_lure",
                                           "ev_rewarded_show",
                                           "ev_rewarded_notready",
                                           "ev_rewarded_failed",
                                           "ev_rewarded_skipped",
                                           "ev_rewarded_success"};

// These are the names allowed in an event's "parameters" list. Names that the sending code
// supplies, such as placementAd, belong to "callerParameters" and are not checked against this
// set.
const std::set<std::string> GAME_PARAMETERS = {"deviceID",       "pointsTotal",    "coinsTotal",
                                               "splashUnlocked", "levelsUnlocked", "levelID",
                                               "splashID",       "pointsLocal",    "coinsLocal"};

AnalyticsSchema ShippedSchema() {
    const auto text = services_test::ReadFile(std::filesystem::path(VANTLE_SOURCE_DIR) /
                                              "assets/Services/analyticsSchema.json");
    SchemaParseResult parsed = ParseAnalyticsSchema(text);
    // An ASSERT cannot be used in a function that returns a value. After a failed parse the test
    // goes on with an empty schema, which is safe to read.
    EXPECT_TRUE(parsed.schema) << parsed.error;
    return parsed.schema.value_or(AnalyticsSchema{});
}

TEST(AnalyticsSchema, TheShippedSchemaListsEveryGameEventExactlyOnceAndNothingElse) {
    std::set<std::string> listed;
    const AnalyticsSchema schema = ShippedSchema();
    for (const EventData& e : schema.Events()) {
        // insert reports false when the name is already in the set, which catches a repeat that
        // the set comparison below would hide.
        EXPECT_TRUE(listed.insert(e.name).second) << e.name << " listed twice";
    }
    // Equality works both ways: it fails for an event missing from the file and for one the game
    // does not list.
    EXPECT_EQ(listed, GAME_EVENTS);
}

TEST(AnalyticsSchema, TheShippedSchemaMeetsTheLimitsOfAnalyticsServices) {
    const AnalyticsSchema schema = ShippedSchema();
    // Compared with an empty list and not just tested with empty(), so a failure prints the
    // problems.
    EXPECT_EQ(CheckSchemaLimits(schema), std::vector<std::string>{});
    // Filled parameters are ones the game has a value for; a typo would be sent as "".
    for (const EventData& e : schema.Events())
        for (const std::string& p : e.parameters)
            EXPECT_TRUE(GAME_PARAMETERS.contains(p)) << e.name << ": " << p;
}

TEST(AnalyticsSchema, TheShippedSchemaNamesTheCallersParameters) {
    const AnalyticsSchema schema = ShippedSchema();
    auto caller = [&](const char* name) {
        const EventData* e = schema.Find(name);
        // The placeholder keeps an event that is not in the schema apart from one that takes no
        // caller parameters.
        return e ? e->callerParameters : std::vector<std::string>{"<missing>"};
    };
    EXPECT_EQ(caller("ev_login_day"), std::vector<std::string>{"day"});
    EXPECT_EQ(caller("ev_achievement"),
              (std::vector<std::string>{"achievementID", "achievementsUnlocked"}));
    EXPECT_EQ(caller("ev_rewarded_skipped"), std::vector<std::string>{"placementAd"});
    EXPECT_EQ(caller("ev_gui_open_screen"), std::vector<std::string>{"name"});
    EXPECT_EQ(caller("ev_splash_IGC_purchase"), std::vector<std::string>{"splashID"});
}

struct NameCase {
    std::string name;
    bool valid;
};

class AnalyticsNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(AnalyticsNameTest, FollowsTheLettersDigitsUnderscoresAndLengthRule) {
    EXPECT_EQ(IsValidAnalyticsName(GetParam().name), GetParam().valid)
        << "'" << GetParam().name << "'";
}

// The pairs mark the edges of the rule: 40 characters pass and 41 do not, and a digit or
// underscore is fine inside a name but not at its start. The last case holds accented letters in
// UTF-8, which do not count as letters here.
INSTANTIATE_TEST_SUITE_P(Cases, AnalyticsNameTest,
                         testing::Values(NameCase{"ev_5hitBonus", true}, NameCase{"deviceID", true},
                                         NameCase{std::string(40, 'a'), true},
                                         NameCase{std::string(41, 'a'), false}, NameCase{"", false},
                                         NameCase{"_ev", false}, NameCase{"5hit", false},
                                         NameCase{"ev-death", false}, NameCase{"ev death", false},
                                         NameCase{"ev_\xc3\xa9t\xc3\xa9", false}));

TEST(AnalyticsSchema, TheLimitCheckNamesEveryProblem) {
    AnalyticsSchema schema;
    EventData tooMany{"ev_many", {}, {}};
    // Parameters p0 to p19 and caller parameters p20 to p25 make 26. Neither list is over 25
    // alone, so the check has to add them up.
    for (int i = 0; i < 20; ++i) tooMany.parameters.push_back("p" + std::to_string(i));
    for (int i = 20; i < 26; ++i) tooMany.callerParameters.push_back("p" + std::to_string(i));
    // Each entry breaks one rule, and the repeated ev_bad is not next to its first entry. The
    // problems come out in the order of the events.
    schema.events = {
        {"death", {"ok"}, {}}, {"ev_bad", {"bad-name"}, {}}, tooMany, {"ev_bad", {}, {}}};
    const auto problems = CheckSchemaLimits(schema);
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0], "event 'death': the name must begin with \"ev_\"");
    // Only the part that names the parameter is checked, so the rest of this message can be
    // reworded freely.
    EXPECT_NE(problems[1].find("parameter 'bad-name'"), std::string::npos);
    EXPECT_EQ(problems[2], "event 'ev_many': 26 parameters, more than the 25 allowed");
    EXPECT_EQ(problems[3], "event 'ev_bad': listed more than once (only the first entry is used)");
}

TEST(AnalyticsSchema, MissingListsAndUnknownKeysAreTolerated) {
    SchemaParseResult parsed =
        ParseAnalyticsSchema(R"({"version": 2, "events": [{"name": "ev_a", "note": "x"}]})");
    ASSERT_TRUE(parsed.schema) << parsed.error;
    ASSERT_EQ(parsed.schema->events.size(), 1u);
    EXPECT_TRUE(parsed.schema->events[0].parameters.empty());
    // An object without "events" is a usable schema with no events, not an error.
    EXPECT_TRUE(ParseAnalyticsSchema("{}").schema->events.empty());
}

class ShippedSchemaLoadTest : public services_test::ServicesTest {};

TEST_F(ShippedSchemaLoadTest, LoadsFromTheResourceWithoutAnyComplaint) {
    UseShippedAssets();
    engine::LogCapture log;
    // Called directly, with no manager in the scene; the schema state is reached through static
    // calls.
    AnalyticsEvents::SyncEventsFromJson();
    EXPECT_TRUE(AnalyticsEvents::SchemaUsable());
    // Checks for no lines of any level, so even a debug line would fail here.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(AnalyticsEvents::EventNameValid("ev_angle360Bonus"));
}

}  // namespace
