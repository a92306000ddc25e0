/*
 * Checks that the settings switches are read from the preferences, saved when they change, and
 * announced to subscribers. Most tests start an engine on a temporary data folder, act through the
 * settings manager, and then look at its getters, at the file through a separate store, or at the
 * captured log. Persistence is tested by starting another engine on the same folder, which ends
 * the previous one and leaves references to its manager dangling. The parameterised cases use one
 * engine to store a value and a second to read it.
 */
#include "services/settings/SettingsManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Haptics.h"
#include "engine/prefs/PrefsStore.h"
#include "services/PrefsWrapper.h"
#include "support/TempFolder.h"

using ZUM::PrefsWrapper;
using ZUM::Managers::SettingsManager;

namespace {

/// Runs of the app on one data folder: Restart() ends the engine (as a quit
/// does) and starts a new one whose scene holds a settings manager.
class SettingsManagerTest : public ::testing::Test {
  protected:
    // Declared before the engine so that it is destroyed after it: the engine can still write to
    // the folder while it shuts down.
    testsupport::TempFolder dir;
    std::unique_ptr<engine::Engine> eng;

    void StartEngine() {
        // Ends the old engine before the new one is built. Assignment alone would construct the
        // new engine first, and for a moment two would exist.
        eng.reset();
        eng = std::make_unique<engine::Engine>();
        eng->Service<engine::AppFolders>().SetDataDir(dir.Path());
    }
    // The returned reference is good until the next StartEngine or StartRun, which destroys the
    // scene that owns the manager.
    SettingsManager& StartRun() {
        StartEngine();
        auto& m = eng->GetScene().CreateObject("settings").AddComponent<SettingsManager>();
        eng->GetScene().Load();
        return m;
    }
    /// The preferences file as another process would read it now.
    std::unique_ptr<engine::PrefsStore> OnDisk() const {
        // A separate store reads the file itself, so a change that is still only in the engine's
        // memory does not show up here.
        auto store = std::make_unique<engine::PrefsStore>();
        store->Open(dir / "preferences.json");
        return store;
    }
};

TEST_F(SettingsManagerTest, AFreshInstallHasEverySwitchOnAndWritesMusicAsOne) {
    SettingsManager& s = StartRun();
    EXPECT_TRUE(s.Music());
    EXPECT_TRUE(s.Sounds());
    EXPECT_TRUE(s.Vibrations());
    EXPECT_TRUE(s.Notifications());
    EXPECT_EQ(s.MusicVolume(), 1.0f);
    auto disk = OnDisk();
    EXPECT_EQ(disk->TypeOf("music"), engine::PrefsStore::ValueType::Float);
    EXPECT_EQ(disk->GetFloat("music"), 1.0f);
    EXPECT_FALSE(disk->HasKey("sounds"));  // read with its default, not written
}

TEST_F(SettingsManagerTest, ChangesReachTheDiskAtOnceAndSurviveARestart) {
    {
        SettingsManager& s = StartRun();
        s.SetMusic(false);
        s.SetSounds(false);
        s.SetVibrations(false);
        s.SetNotifications(false);
        auto disk = OnDisk();  // before the run ends: saved at once, not at quit
        // The default of -1 is not a value the switches write, so a missing key fails the check
        // instead of passing as an "off" 0.
        EXPECT_EQ(disk->GetFloat("music", -1), 0.0f);
        EXPECT_EQ(disk->GetInt("sounds", -1), 0);
        EXPECT_EQ(disk->GetInt("vibrations", -1), 0);
        EXPECT_EQ(disk->GetInt("notifications", -1), 0);
    }
    SettingsManager& s = StartRun();
    EXPECT_FALSE(s.Music());
    EXPECT_EQ(s.MusicVolume(), 0.0f);
    EXPECT_FALSE(s.Sounds());
    EXPECT_FALSE(s.Vibrations());
    EXPECT_FALSE(s.Notifications());
    s.SetSounds(true);
    // From here `s` refers to a destroyed manager; only `again` may be used.
    SettingsManager& again = StartRun();
    EXPECT_TRUE(again.Sounds());
    EXPECT_FALSE(again.Music());
}

TEST_F(SettingsManagerTest, SettingASwitchToItsValueWritesAndSavesNothing) {
    SettingsManager& s = StartRun();
    // Starting the run has already written the file. With it removed, any save by the setters
    // below would bring it back and be noticed.
    std::filesystem::remove(dir / "preferences.json");
    s.SetSounds(true);
    s.SetMusic(true);
    s.SetMusicVolume(1.0f);
    EXPECT_FALSE(PrefsWrapper::Store().Dirty());
    EXPECT_FALSE(std::filesystem::exists(dir / "preferences.json"));
    EXPECT_FALSE(PrefsWrapper::HasKey("sounds"));
}

struct StoredCase {
    const char* label;
    std::function<void()> store;  // writes the stored value before the run
    bool sounds;
    float musicVolume;
    const char* warning;  // expected warning prefix, or null for none
};

class StoredSettingsTest : public SettingsManagerTest,
                           public testing::WithParamInterface<StoredCase> {};

// The value is stored and saved by a first engine, then read by a second, so it passes through the
// file with its type. The capture starts before the manager is added because the warnings come
// while it loads its settings.
TEST_P(StoredSettingsTest, ReadAsTheirTypeOrFallBackToTheDefaultWithAWarning) {
    const StoredCase& c = GetParam();
    StartEngine();
    c.store();
    PrefsWrapper::Save();
    StartEngine();
    engine::LogCapture log;
    auto& s = eng->GetScene().CreateObject("settings").AddComponent<SettingsManager>();
    eng->GetScene().Load();
    EXPECT_EQ(s.Sounds(), c.sounds);
    EXPECT_EQ(s.MusicVolume(), c.musicVolume);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    if (c.warning) {
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, c.warning), 1);
    } else {
        // A case without an expected warning demands that there are none at all, not just none
        // about its own key.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
}

// For "sounds" just the integer 1 means on, so 2 reads as off. A music volume of 7 is clamped to
// 1. Wrongly typed values are not converted: the float 0 for "sounds" and the integer 0 for
// "music" would both mean off if they were, but the results are on and 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredSettingsTest,
    testing::Values(
        StoredCase{"SoundsOne", [] { PrefsWrapper::SetInt("sounds", 1); }, true, 1.0f, nullptr},
        StoredCase{"SoundsZero", [] { PrefsWrapper::SetInt("sounds", 0); }, false, 1.0f, nullptr},
        StoredCase{"SoundsTwoIsOff", [] { PrefsWrapper::SetInt("sounds", 2); }, false, 1.0f,
                   nullptr},
        StoredCase{
            "SoundsAsFloat", [] { PrefsWrapper::SetFloat("sounds", 0.0f); }, true, 1.0f,
            "Setting \"sounds\" is stored as type float, expected int; the default (on) is used"},
        StoredCase{"SoundsAsText", [] { PrefsWrapper::SetString("sounds", "off"); }, true, 1.0f,
                   "Setting \"sounds\" is stored as type string"},
        StoredCase{"MusicHalf", [] { PrefsWrapper::SetFloat("music", 0.5f); }, true, 0.5f, nullptr},
        StoredCase{"MusicAboveOneIsClamped", [] { PrefsWrapper::SetFloat("music", 7.0f); }, true,
                   1.0f, nullptr},
        StoredCase{
            "MusicAsInt", [] { PrefsWrapper::SetInt("music", 0); }, true, 1.0f,
            "Setting \"music\" is stored as type int, expected float; the default (1) is used"}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(SettingsManagerTest, MusicSubscribersHearEachSwitchOnceUntilTheirHandleGoes) {
    SettingsManager& s = StartRun();
    std::vector<bool> heard;
    // Declared after `heard`, which its callback captures by reference, so the subscription ends
    // before the vector is destroyed.
    engine::ScopedConnection subscription =
        s.OnMusicSwitched.Add([&](bool on) { heard.push_back(on); });
    s.SetMusic(false);
    s.SetMusic(false);       // no change
    s.SetMusicVolume(0.5f);  // still off: the game plays music only at 1
    s.SetMusicVolume(1.0f);
    // Music starts on. The first call gives false, the repeat and the volume of 0.5 give nothing,
    // and the volume of 1 gives true: two notifications from four calls.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    subscription.Disconnect();
    // A real change from on to off, so the unchanged size shows that the disconnected callback is
    // no longer called.
    s.SetMusic(false);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SettingsManagerTest, ASubscriptionThatOutlivesTheManagerEndsSafely) {
    engine::ScopedConnection keep;
    {
        SettingsManager& s = StartRun();
        keep = s.OnMusicSwitched.Add([](bool) {});
        ASSERT_TRUE(keep.Connected());
        eng->GetScene().Destroy(s.Object());
        // Flush completes the destruction requested above, so the manager and its subscriber list
        // are gone before the handle is checked.
        eng->GetScene().Flush();
    }
    EXPECT_FALSE(keep.Connected()) << "the registration went with the manager's list";
    keep.Disconnect();  // a no-op on a list that is gone
    EXPECT_FALSE(keep.Connected());
    // Ends the engine while `keep` still exists, so the handle's own destructor runs with neither
    // list nor engine left.
    eng.reset();
}

TEST_F(SettingsManagerTest, VibrationFollowsTheSwitchAndIsSilentWithoutADevice) {
    SettingsManager& s = StartRun();
    std::vector<long long> rumbles;
    auto& haptics = eng->Service<engine::Haptics>();
    // The rumbler replaces the device and returns true to report a rumble, which is what lets
    // Vibrate return true on a machine without a motor.
    haptics.SetRumbler([&](float, std::chrono::milliseconds d) {
        rumbles.push_back(d.count());
        return true;
    });
    EXPECT_TRUE(ZUM::Managers::Vibrate(std::chrono::milliseconds(40)));
    s.SetVibrations(false);
    EXPECT_FALSE(ZUM::Managers::Vibrate(std::chrono::milliseconds(40)));
    // One element of 40, not forty elements: the second call, made with the switch off, did not
    // reach the rumbler.
    EXPECT_EQ(rumbles, std::vector<long long>{40});

    // SDL's own device search: on a machine without a motor nothing happens and
    // nothing is reported above the debug level.
    s.SetVibrations(true);
    haptics.SetRumbler({});
    engine::LogCapture log;
    // The result is ignored because it depends on whether the machine has a device; just the log
    // is checked.
    ZUM::Managers::Vibrate();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
