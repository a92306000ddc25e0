/*
 * Checks the JSON lookup, date parsing and request building of WebUtils, largely through tables of
 * inputs and expected results. Failed lookups are observed through analytics: the fixture adds a
 * recording wrapper to the manager, and the calls it collects show whether a missing key was
 * reported. Built requests are compared part by part, and one is sent over TLS to a loopback
 * server to see what arrives. MakeRequest is expected to report failure both as a plain call and
 * as a routine.
 */
#include "services/web/WebUtils.h"

#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"
#include "services/ServicesTestSupport.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/LoopbackTlsServer.h"

using services_test::RecordingWrapper;
using services_test::WrapperCall;
using ZUM::Managers::AnalyticsManager;

namespace {

class WebUtilsTest : public services_test::ServicesTest {
  protected:
    std::vector<WrapperCall> calls;
    WebUtilsTest() {
        // Written before the scene loads, so that a valid schema without events is in place by
        // then.
        WriteAsset("Services/analyticsSchema.json", R"({"events": []})");
        auto& m = scene.CreateObject("analytics").AddComponent<AnalyticsManager>();
        scene.Load();
        m.AddAnalyticsSDK(std::make_unique<RecordingWrapper>(calls));
        // Anything recorded while the wrapper was being added is dropped, so tests start with no
        // calls.
        calls.clear();
    }
};

struct LookupCase {
    const char* label;
    const char* json;
    const char* key;
    const char* found;  // the member as JSON text; null when it counts as absent
};

class TryParseJsonTest : public WebUtilsTest, public testing::WithParamInterface<LookupCase> {};

TEST_P(TryParseJsonTest, GivesPresentMembersAndReportsAbsentOnesOnlyWhenAsked) {
    const LookupCase& c = GetParam();
    const nlohmann::json doc = nlohmann::json::parse(c.json);
    for (bool logException : {false, true}) {
        // Both rounds share one fixture, so calls from the first would otherwise be counted in the
        // second.
        calls.clear();
        // The output starts with an old value, so the check after a failed lookup proves that it
        // was cleared and not merely left unset.
        std::optional<nlohmann::json> value = nlohmann::json("stale");
        const bool ok = WebUtils::TryParseJSON(doc, c.key, value, logException);
        EXPECT_EQ(ok, c.found != nullptr);
        if (c.found) {
            // An ASSERT, because the next line dereferences the optional, which is undefined when
            // it is empty.
            ASSERT_TRUE(value);
            EXPECT_EQ(*value, nlohmann::json::parse(c.found));
            EXPECT_TRUE(calls.empty());
        } else {
            EXPECT_FALSE(value);
            if (logException) {
                ASSERT_EQ(calls.size(), 1u);
                EXPECT_EQ(calls[0].op, "NotifyException");
                EXPECT_EQ(calls[0].name,
                          std::string("Missing key '") + c.key + "' in provided json");
                EXPECT_EQ(calls[0].type, engine::LogLevel::Exception);
            } else {
                EXPECT_TRUE(calls.empty());
            }
        }
    }
}

// Zero is a present value, while null and the empty string count as absent, just like a missing
// key. An array has no named members, so a lookup in it fails without throwing, and keys must
// match in case.
INSTANTIATE_TEST_SUITE_P(
    Cases, TryParseJsonTest,
    testing::Values(LookupCase{"Number", R"({"rewarded": 3})", "rewarded", "3"},
                    LookupCase{"Zero", R"({"rewarded": 0})", "rewarded", "0"},
                    LookupCase{"Object", R"({"banner": {"on": true}})", "banner",
                               R"({"on": true})"},
                    LookupCase{"Text", R"({"a": "x"})", "a", R"("x")"},
                    LookupCase{"Missing", R"({"a": 1})", "interstitials", nullptr},
                    LookupCase{"EmptyText", R"({"a": ""})", "a", nullptr},
                    LookupCase{"Null", R"({"a": null})", "a", nullptr},
                    LookupCase{"NotAnObject", R"([1, 2])", "a", nullptr},
                    LookupCase{"CaseMatters", R"({"Rewarded": 1})", "rewarded", nullptr}),
    [](const auto& p) { return std::string(p.param.label); });

// The result is in seconds since 1970 in UTC. Zero is a valid time, the epoch itself, so only -1
// may be taken as failure.
struct TimeCase {
    const char* text;
    std::int64_t expected;
};

class StringToTimestampTest : public testing::TestWithParam<TimeCase> {};

TEST_P(StringToTimestampTest, ReadsDatesWithTheirOffsetOrGivesMinusOne) {
    // These cases have no names of their own, so the text is printed to show which one failed.
    EXPECT_EQ(WebUtils::StringToTimestamp(GetParam().text), GetParam().expected) << GetParam().text;
}

// Offsets are subtracted: 14:30 at +02:00 and 07:30 at -0500 are both 12:30 UTC. Fractions of a
// second are dropped. 12:30 AM means 00:30, which is 43200 seconds before 12:30 PM, hence
// 1714523400. Rejected are days and months that don't exist (2023 is no leap year), hour 24, hour
// 13 with PM, text after the zone and an offset of 25 hours.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringToTimestampTest,
    testing::Values(TimeCase{"2024-05-01T12:30:00Z", 1714566600},
                    TimeCase{"2024-05-01T14:30:00+02:00", 1714566600},
                    TimeCase{"2024-05-01 07:30:00-0500", 1714566600},
                    TimeCase{"2024-05-01T12:30:00.750Z", 1714566600},
                    TimeCase{"5/1/2024 2:30:00 PM +02:00", 1714566600},
                    TimeCase{"5/1/2024 12:30:00 AM +00:00", 1714523400},
                    TimeCase{"Wed, 01 May 2024 12:30:00 GMT", 1714566600},
                    TimeCase{"1970-01-01T00:00:00Z", 0},
                    TimeCase{"2024-02-29T00:00:00Z", 1709164800}, TimeCase{"not a date", -1},
                    TimeCase{"", -1}, TimeCase{"2023-02-29T00:00:00Z", -1},
                    TimeCase{"2024-13-01T00:00:00Z", -1}, TimeCase{"2024-05-01T24:00:00Z", -1},
                    TimeCase{"2024-05-01T12:30:00Zjunk", -1}, TimeCase{"5/1/2024 13:30:00 PM", -1},
                    TimeCase{"2024-05-01T12:30:00+25:00", -1}));

TEST(StringToTimestamp, WithoutAnOffsetTheTimeIsLocal) {
    // The right number depends on the machine's time zone, so the result is turned back into local
    // time and its parts are compared.
    const std::int64_t local = WebUtils::StringToTimestamp("2024-05-01T12:30:00");
    ASSERT_NE(local, -1);
    std::time_t t = static_cast<std::time_t>(local);
    std::tm parts{};
    localtime_r(&t, &parts);
    EXPECT_EQ(parts.tm_hour, 12);
    EXPECT_EQ(parts.tm_min, 30);
    EXPECT_EQ(parts.tm_mday, 1);
}

TEST(WebUtilsRequest, AnEmptyBodySendsNothingButStillTheContentType) {
    const auto request = WebUtils::SetupWebRequest("https://api.example/v1", "GET", "");
    EXPECT_EQ(request.url, "https://api.example/v1");
    EXPECT_EQ(request.method, "GET");
    EXPECT_TRUE(request.body.empty());
    // Comparing the whole list also rules out any additional header.
    const engine::net::HttpHeaders want = {{"content-type", "application/json; charset=UTF-8"}};
    EXPECT_EQ(request.headers, want);
}

TEST(WebUtilsRequest, ExtraHeadersFollowInOrderAndASameNamedOneReplaces) {
    const auto request =
        WebUtils::SetupWebRequest("https://api.example/v1", "POST", "{\"n\":\"\xc3\xa9\"}",
                                  {{"X-One", "1"}, {"Content-Type", "text/plain"}, {"X-Two", "2"}});
    // The bytes C3 A9 are one letter in UTF-8 and must pass through unescaped.
    EXPECT_EQ(request.body, "{\"n\":\"\xc3\xa9\"}");
    // Header names match regardless of case. The replaced entry keeps its first place and its
    // lower-case name; only the value changes.
    const engine::net::HttpHeaders want = {
        {"content-type", "text/plain"}, {"X-One", "1"}, {"X-Two", "2"}};
    EXPECT_EQ(request.headers, want);
}

TEST(WebUtilsRequest, ABuiltRequestGoesThroughTheVerifyingClient) {
    services_test::TempFolder folder;
    testing_support::KeyAndCert ca = testing_support::MakeCertificateAuthority("Vantle Test CA");
    testing_support::WritePem(*ca.cert, folder.Path() / "ca.pem");
    testing_support::KeyAndCert identity =
        testing_support::MakeServerCertificate("s", "IP:127.0.0.1", &ca);
    testing_support::LoopbackTlsServer server(identity, [](const std::string&) {
        return testing_support::LoopbackTlsServer::Ok("{\"ok\":true}");
    });

    engine::net::HttpClientOptions options;
    options.caBundle = folder.Path() / "ca.pem";
    auto response = engine::net::HttpClient(options).Perform(
        WebUtils::SetupWebRequest(server.Url("/score"), "POST", R"({"score":3})"));
    ASSERT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(nlohmann::json::parse(response.body)["ok"], true);
    // No waiting is needed: the server records a request before it answers it, and Perform has
    // already returned the answer.
    ASSERT_EQ(server.Requests().size(), 1u);
    // The line end is part of the search, so a longer header value would not match.
    EXPECT_NE(server.Requests()[0].find("content-type: application/json; charset=UTF-8\r\n"),
              std::string::npos);
}

TEST_F(WebUtilsTest, MakeRequestIsNotImplementedAndSaysSoThroughItsFailureCallback) {
    std::vector<std::string> failures;
    bool succeeded = false;
    engine::LogCapture log;
    WebUtils::MakeRequest(
        "https://api.example", "POST", "{}", false, 5,
        [&](const std::string&) { succeeded = true; },
        [&](const std::string& e) { failures.push_back(e); });
    auto& host = scene.CreateObject("host").AddComponent<testing_support::Recorder>();
    // No frame is run afterwards, so the routine has to report its failure while it is being
    // started.
    host.StartRoutine(WebUtils::MakeRequestRoutine(
        "https://api.example", "GET", false, 5, [&](const std::string&) { succeeded = true; },
        [&](const std::string& e) { failures.push_back(e); }));
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(failures, std::vector<std::string>(2, "WebUtils.MakeRequest is not implemented"));
    // Two attempts, two log lines: each form logs the error once besides calling back once.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "WebUtils.MakeRequest is not implemented"), 2);
}

}  // namespace
