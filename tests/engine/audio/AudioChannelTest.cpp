/*
 * Tests sound playback through AudioChannel, which keeps clip, volume, loop and pause state on a
 * scene object, and AudioSystem, which loads clips and runs the voices that channels start. The
 * base fixture writes short WAV files and puts one channel into a loaded scene, and the tests let
 * time pass by running engine frames. DummyDeviceTest opens a device on the dummy driver before
 * that set-up. SilentAudioTest works without a device, where the channel's state must still behave
 * although nothing sounds.
 */
#include "engine/audio/AudioChannel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace {

using engine::AudioChannel;
using engine::AudioSystem;
using testsupport::TempFolder;

// A mono 16-bit PCM WAV file of a quiet tone.
void WriteWav(const std::filesystem::path& path, double seconds, int rate = 22050) {
    // One frame is one mono sample of two bytes: 0.5 s at 22050 Hz gives 11025 frames and 22050
    // bytes of sound data.
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::string data;
    // Appends the lowest byte first whatever the host's byte order, as WAV requires: 36 is written
    // as the bytes 24 00 00 00 in hexadecimal.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) data += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](std::uint16_t v) {
        data += static_cast<char>(v & 0xFF);
        data += static_cast<char>(v >> 8);
    };
    data += "RIFF";
    // The RIFF size leaves out the eight bytes up to and including itself. What follows is 36
    // bytes of headers and then the samples.
    u32(36 + frames * 2);
    data += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second, 44100 at the default rate. The next two fields are the bytes per frame and
    // the bits per sample, and all of these must agree with the mono 16-bit layout.
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    data += "data";
    u32(frames * 2);
    // The value goes through a signed 16-bit type first, so that negative samples keep their two's
    // complement bits: -1000 becomes 0xFC18.
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(1000 * std::sin(i * 0.1))));
    testsupport::WriteFile(path, data);
}

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteWav(dir / "half.wav", 0.5);
        WriteWav(dir / "loop.wav", 0.25);
        channel = &eng.GetScene().CreateObject("speaker").AddComponent<AudioChannel>();
        eng.GetScene().Load();
    }
    AudioSystem& Audio() { return eng.Service<AudioSystem>(); }
    std::shared_ptr<const engine::AudioClip> Clip(const char* name) {
        return Audio().LoadClip((dir / name).string());
    }
    // Converts seconds to whole frames of 1/60 s, so 0.4 is 24 frames. Rounding matters because a
    // product just below a whole number would lose a frame if it were cut off.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(std::lround(s * 60)); ++i) eng.RunFrame(1.0 / 60);
    }

    // Declared before eng, so the folder is destroyed after the engine that loaded files from it.
    TempFolder dir;
    engine::Engine eng;
    AudioChannel* channel = nullptr;
};

class DummyDeviceTest : public AudioTest {
  protected:
    void SetUp() override {
        // The device must be open before the base set-up creates the channel and before a clip is
        // loaded, since clips loaded without one have no samples. If this assertion fails, gtest
        // skips the test body, so the null channel is not used.
        ASSERT_TRUE(eng.Service<AudioSystem>().Open({.driver = "dummy"}));
        AudioTest::SetUp();
    }
};

TEST_F(DummyDeviceTest, ClipsAreDecodedOnceWithTheirLength) {
    auto clip = Clip("half.wav");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->HasSamples());
    EXPECT_NEAR(clip->Length(), 0.5, 0.01);
    EXPECT_EQ(Clip("half.wav"), clip) << "cached by path";
}

TEST_F(DummyDeviceTest, OneShotPlaysForItsLengthAndOverlapsFreely) {
    auto clip = Clip("half.wav");
    channel->SetVolume(0.5f);
    channel->PlayOneShot(clip, 0.5f);
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_EQ(channel->Clip(), nullptr) << "a one-shot is not the channel's clip";
    ASSERT_EQ(channel->Voices().size(), 1u);
    EXPECT_NEAR(Audio().VoiceVolume(channel->Voices()[0]), 0.25f, 0.01f) << "volume x scale";
    // 0.4 s lies inside the 0.5 s clip, and the 0.2 s added below takes it past the end.
    Seconds(0.4);
    EXPECT_TRUE(channel->IsPlaying());
    Seconds(0.2);
    EXPECT_FALSE(channel->IsPlaying());

    // All 40 start within the same frame, so they have to sound at once, and the single Stop below
    // must end every one.
    for (int i = 0; i < 40; ++i) channel->PlayOneShot(clip);
    EXPECT_GE(Audio().VoiceCapacity(), 40) << "the voice pool grows instead of queueing";
    EXPECT_GE(Audio().SoundingVoiceCount(), 40);
    channel->Stop();
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(Audio().SoundingVoiceCount(), 0);
}

TEST_F(DummyDeviceTest, LoopPlaysUntilStoppedAndPauseHoldsItsPlace) {
    channel->SetClip(Clip("loop.wav"));
    channel->SetLoop(true);
    channel->Play();
    // Eight times the length of the 0.25 s clip, so only looping can keep it playing.
    Seconds(2);
    EXPECT_TRUE(channel->IsPlaying());
    channel->Pause();
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_TRUE(channel->IsPaused());
    channel->Resume();
    EXPECT_TRUE(channel->IsPlaying());
    channel->Stop();
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(channel->Clip(), Clip("loop.wav")) << "stopping keeps the clip";
}

TEST_F(DummyDeviceTest, PausedTimeDoesNotCountTowardsTheEnd) {
    channel->SetClip(Clip("half.wav"));
    channel->Play();
    Seconds(0.3);
    channel->Pause();
    channel->PlayOneShot(Clip("half.wav"));  // dropped: the channel is paused
    EXPECT_EQ(channel->Voices().size(), 1u);
    // Longer than the whole clip, yet it must not count. 0.3 s has been played, so after resuming
    // 0.1 s gives 0.4 and still plays, while another 0.2 s gives 0.6 and has ended.
    Seconds(1);
    EXPECT_FALSE(channel->IsPlaying());
    channel->Resume();
    EXPECT_TRUE(channel->IsPlaying());
    Seconds(0.1);
    EXPECT_TRUE(channel->IsPlaying());
    Seconds(0.2);
    EXPECT_FALSE(channel->IsPlaying());
}

TEST_F(DummyDeviceTest, VolumeIsClampedAndAppliesToWhatIsSounding) {
    channel->SetClip(Clip("loop.wav"));
    channel->SetLoop(true);
    channel->Play();
    // Each pair is the value set and the value read back: 2 is cut to 1 and -1 is raised to 0. The
    // looping voice started above sounds throughout, so its volume has to follow each change.
    for (auto [set, read] : {std::pair{0.5f, 0.5f}, {2.0f, 1.0f}, {-1.0f, 0.0f}}) {
        channel->SetVolume(set);
        EXPECT_EQ(channel->Volume(), read);
        EXPECT_NEAR(Audio().VoiceVolume(channel->Voices()[0]), read, 0.01f);
    }
}

TEST_F(DummyDeviceTest, PlayRestartsAndAnotherClipStopsTheOwnVoice) {
    channel->SetClip(Clip("half.wav"));
    channel->Play();
    Seconds(0.4);
    channel->Play();
    // Without the restart the clip would now be at 0.8 s, past its 0.5 s end.
    Seconds(0.4);
    EXPECT_TRUE(channel->IsPlaying()) << "Play starts the clip again from its beginning";
    // Setting a different clip stops the voice of the old one and does not start the new one.
    channel->SetClip(Clip("loop.wav"));
    EXPECT_FALSE(channel->IsPlaying());
}

TEST_F(DummyDeviceTest, DeactivatingTheObjectStopsTheChannel) {
    channel->SetClip(Clip("loop.wav"));
    channel->SetLoop(true);
    channel->Play();
    // Adds a one-shot beside the looping clip, so that deactivation has to stop both kinds of
    // voice.
    channel->PlayOneShot(Clip("half.wav"));
    channel->Object().SetActive(false);
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(Audio().SoundingVoiceCount(), 0);
}

TEST_F(DummyDeviceTest, BadClipsGiveNothingAndAreReportedOnce) {
    testsupport::WriteFile(dir / "text.wav", "not a sound");
    engine::LogCapture log;
    // The second round shows that a failure is remembered: four failed loads leave two errors, one
    // for each path.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Clip("text.wav"), nullptr);
        EXPECT_EQ(Clip("missing.ogg"), nullptr);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Audio clip "), 2);
    EXPECT_TRUE(log.Contains("missing.ogg cannot be opened"));
    // A null clip is accepted by PlayOneShot and SetClip, and Play with no clip set does nothing.
    channel->PlayOneShot(nullptr);
    channel->SetClip(nullptr);
    channel->Play();
    EXPECT_FALSE(channel->IsPlaying());
}

TEST_F(DummyDeviceTest, ClipLoaderCanBeReplaced) {
    // The loader receives the name as the caller gave it, here without an extension, and adds .wav
    // itself. The bytes live only until it returns, so the decoded clip must not refer to them.
    Audio().SetClipLoader([](AudioSystem& audio, const std::string& name) {
        const std::string bytes = testsupport::ReadFile(name + ".wav");
        return audio.DecodeClip(name, std::as_bytes(std::span(bytes.data(), bytes.size())));
    });
    auto clip = Audio().LoadClip((dir / "half").string());
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 0.5, 0.01);
}

// The shipped ambient music: long enough to be streamed instead of decoded at load.
constexpr const char* kLongOgg = VANTLE_SOURCE_DIR "/assets/sounds/ambientDefault.ogg";

TEST_F(DummyDeviceTest, LongOggIsStreamedAndPlaysLikeAnyClip) {
    auto clip = Audio().LoadClip(kLongOgg);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->IsStreamed());
    EXPECT_TRUE(clip->HasSamples());
    // A clip is streamed from this length upwards, which the short WAV files stay below.
    EXPECT_GE(clip->Length(), AudioSystem::kStreamFromSeconds);
    EXPECT_LT(clip->Length(), 60.0);
    EXPECT_FALSE(Clip("half.wav")->IsStreamed()) << "short sounds stay decoded";

    channel->SetClip(clip);
    channel->SetLoop(true);
    channel->SetVolume(0.5f);
    channel->Play();
    channel->PlayOneShot(Clip("half.wav"));
    // Voice 0 belongs to the streamed clip and voice 1 to the decoded one-shot. The volume checks
    // read voice 0, so they show that the channel's volume reaches the stream too.
    ASSERT_EQ(channel->Voices().size(), 2u);
    EXPECT_EQ(Audio().SoundingVoiceCount(), 2) << "the stream counts beside the channels";
    EXPECT_NEAR(Audio().VoiceVolume(channel->Voices()[0]), 0.5f, 0.01f);
    channel->SetVolume(0.25f);
    EXPECT_NEAR(Audio().VoiceVolume(channel->Voices()[0]), 0.25f, 0.01f);
    Seconds(1);
    channel->Pause();
    EXPECT_TRUE(channel->IsPaused());
    channel->Resume();
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_TRUE(Audio().Sounding(channel->Voices()[0]));
    channel->Stop();
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(Audio().SoundingVoiceCount(), 0);
}

// There is one music stream: the latest streamed voice owns it, and the voice it
// replaced can neither stop nor change the new one.
TEST_F(DummyDeviceTest, ASecondStreamedVoiceTakesTheStreamOver) {
    auto clip = Audio().LoadClip(kLongOgg);
    ASSERT_TRUE(clip);
    // Voices are started on the system directly, because the test needs the handles of both the
    // replaced voice and the new one.
    const AudioSystem::Voice first = Audio().StartVoice(*clip, true, 0.5f);
    const AudioSystem::Voice second = Audio().StartVoice(*clip, false, 0.75f);
    EXPECT_FALSE(Audio().Sounding(first));
    EXPECT_TRUE(Audio().Sounding(second));
    // The old handle can still be passed in, but these three calls must leave the second voice
    // sounding at 0.75.
    Audio().StopVoice(first);
    Audio().SetVoiceVolume(first, 0.0f);
    Audio().PauseVoice(first);
    EXPECT_TRUE(Audio().Sounding(second));
    EXPECT_NEAR(Audio().VoiceVolume(second), 0.75f, 0.01f);
    EXPECT_EQ(Audio().VoiceVolume(first), 0.0f);
    Audio().StopVoice(second);
    EXPECT_FALSE(Audio().Sounding(second));
}

TEST_F(DummyDeviceTest, StreamedClipOutlivesTheDevice) {
    auto clip = Audio().LoadClip(kLongOgg);
    ASSERT_TRUE(clip);
    const AudioSystem::Voice voice = Audio().StartVoice(*clip, true, 1.0f);
    Audio().Close();
    EXPECT_FALSE(Audio().Sounding(voice));
    clip.reset();  // freed after the device is gone: nothing to halt, nothing read
}

// The name becomes the suffix of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct SilentCase {
    const char* name;
    bool tryToOpen;
};

// Inherits the base set-up, which opens no device, so the system is closed when each case starts.
class SilentAudioTest : public AudioTest, public ::testing::WithParamInterface<SilentCase> {};

// With no device (none asked for, or none to be had) everything works and nothing sounds.
TEST_P(SilentAudioTest, ChannelsKeepTheirStateWithoutADevice) {
    engine::LogCapture log;
    if (GetParam().tryToOpen) {
        EXPECT_FALSE(Audio().Open({.driver = "no-such-driver"}));
        // Fails like the first attempt but must not log the warning again.
        EXPECT_FALSE(Audio().Open({.driver = "no-such-driver"}));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No audio device"), 1) << "logged once";
    }
    EXPECT_FALSE(Audio().IsOpen());
    auto clip = Clip("half.wav");
    ASSERT_TRUE(clip) << "files still load, as silent clips";
    EXPECT_FALSE(clip->HasSamples());
    EXPECT_EQ(Clip("missing.wav"), nullptr);

    channel->PlayOneShot(clip);
    EXPECT_FALSE(channel->IsPlaying()) << "a silent clip has no length";
    channel->SetClip(clip);
    channel->SetLoop(true);
    channel->SetVolume(0.3f);
    channel->Play();
    // A looping clip has no end to reach, so it counts as playing even without samples, unlike the
    // one-shot above, which is over at once.
    Seconds(1);
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_EQ(channel->Clip(), clip);
    EXPECT_FLOAT_EQ(channel->Volume(), 0.3f);
    channel->Pause();
    EXPECT_FALSE(channel->IsPlaying());
    channel->Resume();
    EXPECT_TRUE(channel->IsPlaying());
    channel->Stop();
    EXPECT_FALSE(channel->IsPlaying());
    EXPECT_EQ(Audio().SoundingVoiceCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, SilentAudioTest,
                         ::testing::Values(SilentCase{"NeverOpened", false},
                                           SilentCase{"OpenFailed", true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
