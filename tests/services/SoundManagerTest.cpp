/*
 * Drives the sound manager from its clip tables to its channels and checks what each channel is
 * told to do. The fixture's tests use fake channels that record calls as text, and a settings fake
 * that decides whether effects and music may be heard. Later tests turn to engine channels with
 * WAV files, the shipped tables and the real settings manager. Tables and settings source are
 * filled in before the fixture loads the scene. Effects go out as one-shots and music as a looping
 * clip, so the recorded text tells them apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "services/EngineSoundChannel.h"
#include "services/FakeSoundChannel.h"
#include "services/SoundManager.h"
#include "support/HookRecorder.h"

using ZUM::Managers::AudioClipData;
using ZUM::Managers::AudioSourceData;
using ZUM::Managers::ScreenAmbient;
using ZUM::Managers::SoundManager;
using ZUM::Sounds::AudioClipNames;
using ZUM::Sounds::AudioSourceNames;
using ZUM::Sounds::SoundClip;
using ZUM::Sounds::SoundClipPtr;

namespace {

using services_test::FakeChannel;

// Plain fields stand behind the interface, so a test can change a setting in the middle of a run.
// The defaults let effects and music through.
class FakeSettings : public ZUM::Sounds::SoundSettingsSource {
  public:
    bool prepared = true, sounds = true;
    float music = 1;
    bool Prepared() const override { return prepared; }
    bool Sounds() const override { return sounds; }
    float MusicVolume() const override { return music; }
};

SoundClipPtr Clip(std::string path) {
    return std::make_shared<const SoundClip>(SoundClip{std::move(path)});
}

class SoundManagerTest : public testing_support::EngineTest {
  protected:
    std::shared_ptr<FakeChannel> music = std::make_shared<FakeChannel>();
    std::shared_ptr<FakeChannel> gui = std::make_shared<FakeChannel>();
    std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
    SoundManager* sound = nullptr;

    void SetUp() override {
        sound = &scene.CreateObject("SoundManager").AddComponent<SoundManager>();
        sound->audioSources = {{AudioSourceNames::ambientMusic, music},
                               {AudioSourceNames::guiFeedback, gui}};
        // Besides ordinary rows the table holds a second guiHitArrow row, a row routed to a
        // channel absent from audioSources, and a row with a null clip. guiDeath is the one row
        // whose last field is true, which makes it mute the effects that follow.
        sound->audioClips = {
            {AudioClipNames::ambientDefault, AudioSourceNames::ambientMusic, Clip("Sounds/amb"),
             false},
            {AudioClipNames::guiHitArrow, AudioSourceNames::guiFeedback, Clip("Sounds/hit"), false},
            {AudioClipNames::guiDeath, AudioSourceNames::guiFeedback, Clip("Sounds/death"), true},
            {AudioClipNames::guiHitArrow, AudioSourceNames::guiFeedback, Clip("Sounds/second-row"),
             false},
            {AudioClipNames::guiSwipeWorld, AudioSourceNames::invalid, Clip("Sounds/nowhere"),
             false},
            {AudioClipNames::guiButtonOnClick, AudioSourceNames::guiFeedback, nullptr, false},
        };
        sound->settingsSource = settings;
        scene.Load();
    }
};

TEST_F(SoundManagerTest, EffectsPlayOnceOnTheirChannelByIdOrNameFirstRowWins) {
    sound->PlayClip(AudioClipNames::guiHitArrow);
    sound->PlayClip("guiHitArrow");
    // The recorded text is the clip path followed by the volume scale. A lookup that took the
    // later guiHitArrow row would show Sounds/second-row here.
    EXPECT_EQ(gui->calls, (std::vector<std::string>{"shot Sounds/hit 1", "shot Sounds/hit 1"}));
    EXPECT_TRUE(music->calls.empty());
}

TEST_F(SoundManagerTest, NamesThatAreNotMembersAndRowsWithoutClipsPlayNothingSilently) {
    engine::LogCapture log;
    sound->PlayClip("gui_showProgressFinishEffect");
    sound->PlayClip("GUIHITARROW");
    sound->PlayClip(AudioClipNames::guiButtonOnClick);
    sound->PlayClip(AudioClipNames::guiRandomizationSound);  // no row at all
    EXPECT_TRUE(gui->calls.empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SoundManagerTest, AClipRoutedToAMissingChannelLogsTheChannelName) {
    engine::LogCapture log;
    // The row has a clip; it is the channel lookup that fails, and unlike a missing clip this is
    // logged as an error.
    sound->PlayClip(AudioClipNames::guiSwipeWorld);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "SoundManager - missing audioSourceData with id: \"invalid\""),
              1);
    EXPECT_TRUE(gui->calls.empty());
}

// Settings gate: (settings prepared, sounds on, music volume) -> effect heard, music running.
struct GateCase {
    const char* name;
    bool prepared, sounds;
    float music;
    bool effectHeard, musicRuns;
};

class SoundGateTest : public SoundManagerTest, public testing::WithParamInterface<GateCase> {};

TEST_P(SoundGateTest, SettingsGateEffectsAndMusicSeparately) {
    const GateCase& c = GetParam();
    settings->prepared = c.prepared;
    settings->sounds = c.sounds;
    settings->music = c.music;
    // A null clip selects the ambientDefault row, and a volume of -1 selects the channel's default
    // volume.
    sound->ToggleAmbient(true, nullptr, -1);
    sound->PlayClip(AudioClipNames::guiHitArrow);
    EXPECT_EQ(!gui->calls.empty(), c.effectHeard);
    EXPECT_EQ(music->IsPlaying(), c.musicRuns);
}

// Music counts as on at a volume of 1 but not at 0.999, so the value works as a switch and not as
// a level. While the settings are not prepared the other two values are ignored: false and 0 still
// let the effect and the music through.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundGateTest,
    testing::Values(GateCase{"AllOn", true, true, 1.0f, true, true},
                    GateCase{"SoundsOffMusicOn", true, false, 1.0f, false, true},
                    GateCase{"MusicOff", true, true, 0.0f, true, false},
                    GateCase{"MusicNotQuiteOne", true, true, 0.999f, true, false},
                    GateCase{"SettingsNotPreparedYet", false, false, 0.0f, true, true}),
    [](const auto& p) { return std::string(p.param.name); });

// At 60 frames a second the window of 0.2 seconds spans 12 frames. Waiting 0.1 seconds is 6
// frames, still inside it, and 0.3 seconds is 18 frames, past its end.
TEST_F(SoundManagerTest, MutingClipSilencesEffectsForAFifthOfASecond) {
    // (seconds after the muting clip, expected volume scale of the next effect)
    const std::pair<double, const char*> cases[] = {{0.1, "0"}, {0.3, "1"}};
    for (auto [after, scale] : cases) {
        SCOPED_TRACE(after);
        Frames(30);  // any earlier window has closed
        gui->calls.clear();
        sound->PlayClip(AudioClipNames::guiDeath);
        Frames(static_cast<int>(std::lround(after * 60)));
        sound->PlayClip(AudioClipNames::guiHitArrow);
        // A muted effect still reaches the channel, with a volume scale of 0, and is not dropped.
        // The muting clip itself plays at 1.
        EXPECT_EQ(gui->calls, (std::vector<std::string>{"shot Sounds/death 1",
                                                        fmt::format("shot Sounds/hit {}", scale)}));
        EXPECT_TRUE(music->calls.empty());
    }
}

TEST_F(SoundManagerTest, DeactivatingInsideTheMuteWindowDoesNotLeaveEffectsSilent) {
    sound->PlayClip(AudioClipNames::guiDeath);
    EXPECT_EQ(sound->audioClipVolumeMaster, 0);
    // No frame runs before the check, so the scale has to be restored by the deactivation itself
    // and not by the end of the timed window.
    sound->Object().SetActive(false);
    EXPECT_EQ(sound->audioClipVolumeMaster, 1);
}

TEST_F(SoundManagerTest, PauseAllThenResumeAllRestartsOnlyWhatWasPlaying) {
    music->playing = true;  // gui is idle
    sound->TryPauseAllAudioSources();
    // Resuming relies on what the pause recorded: gui was idle, so it receives neither call.
    sound->TryResumeAllAudioSources();
    EXPECT_EQ(music->calls, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_TRUE(gui->calls.empty());
}

TEST_F(SoundManagerTest, ResumeLeavesAChannelSomethingElsePaused) {
    music->playing = true;
    music->paused = true;  // paused by someone else
    sound->TryPauseAmbient();
    // The manager did not pause this channel itself, so its own Paused mark stays false and it
    // sends no resume. Resuming here would undo a pause that belongs to other code.
    sound->TryResumeAmbient();
    EXPECT_TRUE(music->calls.empty());
    EXPECT_FALSE(sound->FindSource(AudioSourceNames::ambientMusic)->Paused);
}

TEST_F(SoundManagerTest, SameAmbientClipRunsOnSeamlesslyAnotherRestarts) {
    sound->ToggleAmbient(true, Clip("Sounds/menu"), -1);
    // Clip makes a new object on each call, so the sameness seen here goes by path and not by
    // pointer.
    sound->ToggleAmbient(true, Clip("Sounds/menu"),
                         0.3f);  // same clip: not even the volume changes
    sound->ToggleAmbient(true, Clip("Sounds/game"), 0.5f);
    EXPECT_EQ(music->calls, (std::vector<std::string>{"play Sounds/menu 0.8 loop=true",
                                                      "play Sounds/game 0.5 loop=true"}));
}

TEST_F(SoundManagerTest, DefaultVolumeIsCapturedOnceAndKept) {
    sound->ToggleAmbient(true, nullptr, -1);
    music->volume = 0.1f;  // an explicit volume elsewhere changes the channel
    sound->ToggleAmbient(false, nullptr, -1);
    // The second start asks for the default again and gets 0.8, not the 0.1 now set on the
    // channel. Reading the volume afresh at each start would turn a temporary level into the
    // default.
    sound->ToggleAmbient(true, nullptr, -1);
    EXPECT_EQ(music->calls, (std::vector<std::string>{"play Sounds/amb 0.8 loop=true", "stop",
                                                      "play Sounds/amb 0.8 loop=true"}));
}

TEST_F(SoundManagerTest, CurrentScreenDecidesTheMusic) {
    ScreenAmbient screen{true, Clip("Sounds/menu"), -1};
    // The lambda captures the screen by reference, so the edits below are seen at the next toggle
    // without installing it again.
    sound->currentScreenAmbient = [&] { return std::optional<ScreenAmbient>(screen); };
    sound->ToggleAmbientCurrentScreen(true);
    screen.ambientAllowed = false;
    // The argument asks for music, but the screen forbids it, so the channel gets a stop.
    sound->ToggleAmbientCurrentScreen(true);
    settings->music = 0;
    screen.ambientAllowed = true;
    sound->ToggleAmbientCurrentScreen(true);  // music off: stays stopped
    settings->music = 1;
    sound->ToggleAmbientCurrentScreen(true);  // switched on again: the screen's clip
    // Two stops follow each other because a stop is sent even when the music has already been
    // stopped.
    EXPECT_EQ(music->calls, (std::vector<std::string>{"play Sounds/menu 0.8 loop=true", "stop",
                                                      "stop", "play Sounds/menu 0.8 loop=true"}));
}

// Reads the shipped table itself, so a clip id added without a row, a known channel or a sound
// file makes this test fail. The id invalid is the exception and must have no row.
TEST(SoundTable, ShippedTableRoutesEveryClipIdToARealSoundFile) {
    engine::Engine engine;
    auto& sound = engine.GetScene().CreateObject("s").AddComponent<SoundManager>();
    std::ifstream in(VANTLE_SOURCE_DIR "/assets/sounds/SoundTable.json");
    ASSERT_TRUE(in);
    engine::LogCapture log;
    ASSERT_TRUE(sound.LoadTables(nlohmann::json::parse(in), "sounds/SoundTable",
                                 [](AudioSourceNames) { return std::make_shared<FakeChannel>(); }));
    EXPECT_TRUE(log.Entries().empty());
    for (AudioClipNames id : ZUM::Sounds::ALL_AUDIO_CLIP_NAMES) {
        if (id == AudioClipNames::invalid) continue;
        SCOPED_TRACE(std::string(ZUM::Sounds::NameOf(id)));
        const AudioClipData* row = sound.FindClip(id);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(sound.FindSource(row->audioSource), nullptr);
        EXPECT_EQ(row->audioSource, id == AudioClipNames::ambientDefault
                                        ? AudioSourceNames::ambientMusic
                                        : AudioSourceNames::guiFeedback);
        EXPECT_FALSE(ZUM::Sounds::EngineSoundChannel::ClipFile(VANTLE_SOURCE_DIR "/assets",
                                                               row->audioClip->path)
                         .empty())
            << row->audioClip->path;
    }
    EXPECT_EQ(sound.FindClip(AudioClipNames::invalid), nullptr);
}

TEST(SoundTable, BadRowsAreSkippedWithAnErrorNamingTheSource) {
    engine::Engine engine;
    auto& sound = engine.GetScene().CreateObject("s").AddComponent<SoundManager>();
    engine::LogCapture log;
    auto table = nlohmann::json::parse(R"({"channels": ["guiFeedback", "nope"],
        "clips": [{"id": "guiDeath", "audioSource": "guiFeedback", "audioClip": "Sounds/d"},
                  {"id": "guiDeth", "audioSource": "guiFeedback", "audioClip": "Sounds/x"},
                  {"id": "guiDeath", "audioSource": 2}]})");
    // Bad rows do not fail the load: it returns true with one channel and one clip kept. The three
    // errors belong to the channel nope, the misspelt id guiDeth and the last row, whose
    // audioSource is a number. A root that is no object makes the load return false.
    EXPECT_TRUE(sound.LoadTables(table, "t.json", {}));
    EXPECT_EQ(sound.audioSources.size(), 1u);
    EXPECT_EQ(sound.audioClips.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "t.json - "), 3);
    EXPECT_FALSE(sound.LoadTables(nlohmann::json::parse("[1]"), "t.json", {}));
}

}  // namespace

#include "engine/audio/AudioChannel.h"
#include "support/TempFolder.h"

namespace {

// A valid mono 16-bit WAV of `samples` zero samples.
void WriteSilentWav(const std::filesystem::path& file, std::uint32_t samples) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Writes the value's bytes in the machine's own order, which agrees with the WAV format on a
    // little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The size after RIFF counts everything behind that field: 36 header bytes plus two per
    // sample, so 2205 samples give 36 + 4410 = 4446. The comma operators run left to right, which
    // keeps the fields in file order.
    out.write("RIFF", 4), u32(36 + samples * 2), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1);
    u32(22050), u32(44100), u16(2), u16(16), out.write("data", 4), u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
}

TEST(EngineSoundChannel, AmbientOnEngineChannelsRunsOnAndEffectsReachTheChannel) {
    // Declared before the engine, so the sound files stay on disk until the engine and its
    // channels are gone.
    testsupport::TempFolder folder;
    // At 22050 samples a second this clip lasts a tenth of a second, and the effect below about a
    // hundredth.
    WriteSilentWav(folder.Path() / "Sounds/amb.wav", 2205);
    WriteSilentWav(folder.Path() / "Sounds/hit.wav", 220);
    engine::Engine engine;
    auto& object = engine.GetScene().CreateObject("SoundManager");
    auto& musicChannel = object.AddComponent<engine::AudioChannel>();
    auto& guiChannel = object.AddComponent<engine::AudioChannel>();
    auto& sound = object.AddComponent<SoundManager>();
    sound.audioSources = {
        {AudioSourceNames::ambientMusic,
         std::make_shared<ZUM::Sounds::EngineSoundChannel>(musicChannel, folder.Path())},
        {AudioSourceNames::guiFeedback,
         std::make_shared<ZUM::Sounds::EngineSoundChannel>(guiChannel, folder.Path())}};
    sound.audioClips = {
        {AudioClipNames::ambientDefault, AudioSourceNames::ambientMusic, Clip("Sounds/amb"), false},
        {AudioClipNames::guiHitArrow, AudioSourceNames::guiFeedback, Clip("Sounds/hit"), false}};
    engine.GetScene().Load();

    sound.ToggleAmbient(true, nullptr, -1);
    ASSERT_TRUE(musicChannel.IsPlaying());
    ASSERT_NE(musicChannel.Clip(), nullptr);
    // Copied before the second toggle, so the count afterwards shows whether the same clip started
    // another voice.
    const auto voices = musicChannel.Voices();
    sound.ToggleAmbient(true, Clip("Sounds/amb"), -1);  // the next screen shares the clip
    EXPECT_EQ(musicChannel.Voices().size(), voices.size());
    EXPECT_TRUE(musicChannel.Loop());
    sound.TryPauseAllAudioSources();
    EXPECT_TRUE(musicChannel.IsPaused());
    EXPECT_FALSE(guiChannel.IsPaused());  // idle: not paused, so not resumed either
    sound.TryResumeAllAudioSources();
    EXPECT_TRUE(musicChannel.IsPlaying());
    sound.ToggleAmbient(false, nullptr, -1);
    EXPECT_FALSE(musicChannel.IsPlaying());
    // ClipFile adds the .wav ending that the table paths leave out; a path that climbs out of the
    // folder gives an empty result.
    EXPECT_EQ(ZUM::Sounds::EngineSoundChannel::ClipFile(folder.Path(), "Sounds/hit"),
              folder.Path() / "Sounds/hit.wav");
    EXPECT_TRUE(ZUM::Sounds::EngineSoundChannel::ClipFile(folder.Path(), "../x").empty());
}

}  // namespace

#include "engine/resources/Resources.h"
#include "services/SoundSetup.h"

namespace {

TEST(SoundSetup, ShippedManagerPlaysEveryClipOnEngineChannelsWithoutErrors) {
    engine::Engine engine;
    engine.Service<engine::Resources>().SetRoot(VANTLE_SOURCE_DIR "/assets");
    auto& object = engine.GetScene().CreateObject("SoundManager");
    auto& sound = ZUM::Managers::AddShippedSoundManager(object);
    engine.GetScene().Load();
    engine::LogCapture log;
    EXPECT_EQ(object.GetComponents<engine::AudioChannel>().size(), 2u);
    for (AudioClipNames id : ZUM::Sounds::ALL_AUDIO_CLIP_NAMES) sound.PlayClip(id);
    sound.ToggleAmbientCurrentScreen(true);
    EXPECT_TRUE(sound.FindSource(AudioSourceNames::ambientMusic)->audioSource->IsPlaying());
    // The message is read when the check fails, and then there is at least one entry, so an empty
    // list is not indexed.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries()[0].message;
}

}  // namespace

#include "engine/platform/AppFolders.h"
#include "services/settings/SettingsManager.h"

namespace {

// No settings source is set on the sound manager here: it has to pick up the settings manager by
// itself once that exists.
TEST(SoundWithSettingsManager, TheSettingsManagerGatesSoundAndItsMusicSwitchTogglesTheMusic) {
    testsupport::TempFolder dir;
    engine::Engine engine;
    engine.Service<engine::AppFolders>().SetDataDir(dir.Path());
    auto music = std::make_shared<FakeChannel>();
    auto gui = std::make_shared<FakeChannel>();
    auto& sound = engine.GetScene().CreateObject("SoundManager").AddComponent<SoundManager>();
    sound.audioSources = {{AudioSourceNames::ambientMusic, music},
                          {AudioSourceNames::guiFeedback, gui}};
    sound.audioClips = {
        {AudioClipNames::ambientDefault, AudioSourceNames::ambientMusic, Clip("Sounds/amb"), false},
        {AudioClipNames::guiHitArrow, AudioSourceNames::guiFeedback, Clip("Sounds/hit"), false}};
    engine.GetScene().Load();
    sound.PlayClip(AudioClipNames::guiHitArrow);  // no settings manager yet: effects play
    EXPECT_EQ(gui->calls.size(), 1u);

    // Added later, as MainManager does.
    auto& settings =
        engine.GetScene().CreateObject("Settings").AddComponent<ZUM::Managers::SettingsManager>();
    // No currentScreenAmbient is installed, so the ambientDefault row supplies the clip.
    sound.ToggleAmbientCurrentScreen(true);
    EXPECT_TRUE(music->IsPlaying());
    settings.SetSounds(false);
    sound.PlayClip(AudioClipNames::guiHitArrow);
    EXPECT_EQ(gui->calls.size(), 1u);
    // The switch alone stops and restarts the music; the test makes no call on the sound manager
    // in between.
    settings.SetMusic(false);
    EXPECT_FALSE(music->IsPlaying());
    settings.SetMusic(true);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->calls, (std::vector<std::string>{"play Sounds/amb 0.8 loop=true", "stop",
                                                      "play Sounds/amb 0.8 loop=true"}));
}

}  // namespace
