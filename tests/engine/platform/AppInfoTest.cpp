/*
 * Checks the version string an application sets and the random-looking device identifier kept in
 * the data folder. The identifier tests go both through the engine's services and directly through
 * ReadOrCreateDeviceId, and they require that the value survives a restart, differs between
 * folders, replaces a damaged file and stays out of the log.
 */
#include "engine/platform/AppInfo.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "support/TempFolder.h"

namespace {

using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

// Accepts exactly 32 lowercase hexadecimal digits; uppercase letters, dashes or a trailing newline
// fail.
bool IsHexId(const std::string& s) {
    return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(AppInfo, VersionIsWhatTheAppSets) {
    engine::AppInfo info;
    EXPECT_EQ(info.Version(), "0.0.0-dev");
    info.SetVersion("1.4.2");
    EXPECT_EQ(info.Version(), "1.4.2");
}

TEST(AppInfo, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
    TempFolder tmp;
    std::string first;
    // Opened before the first engine so that it covers both the creation of the identifier and the
    // later read.
    engine::LogCapture log;
    {
        engine::Engine eng;
        eng.Service<engine::AppFolders>().SetDataDir(tmp.Path());
        first = eng.Service<engine::AppInfo>().DeviceId();
        EXPECT_TRUE(IsHexId(first)) << first;
        EXPECT_EQ(eng.Service<engine::AppInfo>().DeviceId(), first);
    }
    // Read after the first engine is gone, so the identifier must really be on disk, followed by
    // one newline.
    EXPECT_EQ(ReadFile(tmp / "device-id"), first + "\n");
    {
        engine::Engine eng;  // a restart
        eng.Service<engine::AppFolders>().SetDataDir(tmp.Path());
        EXPECT_EQ(eng.Service<engine::AppInfo>().DeviceId(), first);
    }
    for (const auto& e : log.Entries()) EXPECT_EQ(e.message.find(first), std::string::npos);
}

TEST(AppInfo, DeviceIdsDifferBetweenInstalls) {
    TempFolder a, b;
    EXPECT_NE(engine::ReadOrCreateDeviceId(a.Path()), engine::ReadOrCreateDeviceId(b.Path()));
}

TEST(AppInfo, DamagedDeviceIdFileIsReplacedWithoutLoggingTheId) {
    TempFolder tmp;
    WriteFile(tmp / "device-id", "not-an-id\n");
    engine::LogCapture log;
    const std::string id = engine::ReadOrCreateDeviceId(tmp.Path());
    EXPECT_TRUE(IsHexId(id));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "The device identifier file"), 1);
    EXPECT_FALSE(log.Contains(id));
    // A second call returns the same value, which shows that the replacement was saved and not
    // just returned.
    EXPECT_EQ(engine::ReadOrCreateDeviceId(tmp.Path()), id);
}

}  // namespace
