/*
 * Checks the texts the game supplies for analytics parameters: the level number and the device
 * identifier.
 */
#include "services/analytics/AnalyticsParams.h"

#include <gtest/gtest.h>

#include "engine/platform/AppInfo.h"
#include "services/ServicesTestSupport.h"

using ZUM::Services::Analytics::AnalyticsParams;

namespace {

TEST(AnalyticsParams, APlayModeReadsInItsShortestText) {
    EXPECT_EQ(AnalyticsParams::LevelIdText(3.5f), "3.5");
    // A whole number loses its decimal part: 2.0 is sent as "2", while 3.5 stays "3.5".
    EXPECT_EQ(AnalyticsParams::LevelIdText(2.0f), "2");
    EXPECT_EQ(AnalyticsParams::LevelIdText(1.0f), "1");
}

class AnalyticsParamsTest : public services_test::ServicesTest {};

TEST_F(AnalyticsParamsTest, TheDeviceIdIsTheInstallsIdentifierAndUnknownNamesAreEmpty) {
    const std::string id = AnalyticsParams::GetCurrentValue("deviceID");
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id, engine.Service<engine::AppInfo>().DeviceId());
    // An unknown name gives an empty text, not an error.
    EXPECT_EQ(AnalyticsParams::GetCurrentValue("noSuchParameter"), "");
}

}  // namespace
