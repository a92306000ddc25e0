/*
 * Feeds sample addresses to CheckWebAddress and compares its verdict with the expected one, then
 * drives the engine's WebAddresses service, whose Open applies a check of this kind before calling
 * the opener set by SetOpener. Results are read from Open's return value, the list the opener
 * fills and the captured log.
 */
#include "engine/net/WebAddress.h"

#include <gtest/gtest.h>

#include "support/HookRecorder.h"

using namespace engine::net;

namespace {

struct AddressCase {
    const char* address;
    bool accepted;
};

class WebAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressTest, AcceptsOnlyAbsoluteHttpAndHttpsAddressesWithAHost) {
    const WebAddressCheck check = CheckWebAddress(GetParam().address);
    EXPECT_EQ(check.ok, GetParam().accepted) << GetParam().address << ": " << check.error;
    // The error text doubles as a verdict: it must be empty for an accepted address and filled for
    // a refused one.
    EXPECT_EQ(check.error.empty(), GetParam().accepted);
}

// Upper-case HTTPS passes, while a missing scheme, an empty host, a space in the host, a line
// break in the path or a leading dash is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebAddressTest,
    testing::Values(AddressCase{"https://play.example/store?id=games.quillfen.vantle", true},
                    AddressCase{"http://127.0.0.1:8080/", true},
                    AddressCase{"HTTPS://EXAMPLE.COM", true}, AddressCase{"", false},
                    AddressCase{"example.com", false}, AddressCase{"file:///etc/passwd", false},
                    AddressCase{"javascript:alert(1)", false},
                    AddressCase{"market://details?id=x", false}, AddressCase{"https://", false},
                    AddressCase{"https://a b.example/", false},
                    AddressCase{"https://example.com/\n--option", false},
                    AddressCase{"-https://example.com", false}));

class WebAddressesTest : public testing_support::EngineTest {};

TEST_F(WebAddressesTest, OnlyAcceptedAddressesReachTheLauncher) {
    std::vector<std::string> opened;
    auto& service = engine.Service<WebAddresses>();
    service.SetOpener([&](const std::string& a) {
        opened.push_back(a);
        return true;
    });
    engine::LogCapture log;
    EXPECT_TRUE(service.Open("https://example.com/page"));
    EXPECT_FALSE(service.Open("file:///etc/passwd"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/page"});
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "Refused to open a web address: the scheme 'file'"), 1);
}

TEST_F(WebAddressesTest, WithoutALauncherNothingIsStartedAndTheCallerIsTold) {
    engine::LogCapture log;
    // No opener was set here, so even a valid address returns false, with a warning.
    EXPECT_FALSE(engine.Service<WebAddresses>().Open("https://example.com/"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No web browser in this run"), 1);
}

}  // namespace
