// The audio device, the mixer's voices and the clip cache.
//
// One per engine: engine.Service<engine::AudioSystem>(). It starts closed,
// which is silent: clips load as silent clips and channels keep their state
// (playing, paused, volume) without making a sound, so the game behaves the
// same without a device. Open() starts the device (SDL audio + SDL_mixer); if
// that fails the failure is logged once and the system stays silent (when only
// the device failed, SDL's audio subsystem is left running: shutting it down
// waits for its device-watch thread, up to 0.1 s at start-up). The
// headless runner and tests either leave it closed or open it on SDL's
// "dummy" driver. Close() (also at the engine's end) stops every voice, drops
// the cache and shuts the device.
//
// Clips are loaded through one function, the clip loader, so where sounds come
// from (files by path today, packed resources later) can change without
// touching the channels. LoadClip caches by name; a clip that fails to load is
// logged once and gives nullptr.
//
// Voices are SDL_mixer channels; the pool grows when every channel is busy, so
// one-shots overlap freely and nothing is queued. Long Ogg clips (music) are
// streamed instead of decoded: they play on the mixer's one music stream, so a
// second streamed clip started takes it over and the first voice ends. AudioChannel (a component)
// is what game code uses; the voice calls below are for it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioConfig {
    int frequency = 44100;
    int outputChannels = 2;
    int bufferSamples = 1024;
    /// An SDL audio driver name ("dummy" for a silent device); empty: SDL's choice
    /// (the SDL_AUDIODRIVER environment variable, or the platform default).
    std::string driver;
};

class AudioSystem {
  public:
    using ClipLoader =
        std::function<std::shared_ptr<AudioClip>(AudioSystem&, const std::string& name)>;

    /// Ogg clips at least this long are streamed instead of decoded at load.
    static constexpr double kStreamFromSeconds = 5.0;
    /// The channel of a voice playing a streamed clip.
    static constexpr int kStreamChannel = -2;

    /// A playing voice: a mixer channel (or kStreamChannel) and the play it belongs to.
    struct Voice {
        int channel = -1;
        std::uint64_t play = 0;
    };

    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// Opens the device. False (logged once) when there is none: the system stays silent.
    bool Open(const AudioConfig& config = {});
    void Close();
    /// A device is open (sound can be heard).
    bool IsOpen() const { return open_; }

    /// The clip named `name` (a file path for the default loader), loaded once and cached.
    std::shared_ptr<const AudioClip> LoadClip(const std::string& name);
    /// Replaces the loader (e.g. with one reading packed resources); clears the cache.
    void SetClipLoader(ClipLoader loader);
    /// Decodes WAV or OGG bytes into a clip (a silent clip when closed); nullptr when
    /// the bytes are not a sound, with the reason logged.
    std::shared_ptr<AudioClip> DecodeClip(std::string name, std::span<const std::byte> bytes);
    /// The default loader: reads the file at the path `name` and decodes it.
    static std::shared_ptr<AudioClip> LoadClipFromFile(AudioSystem& audio, const std::string& name);

    // --- voices (for AudioChannel) ---
    /// Starts `clip` at `volume` (0..1), looping for ever or once. A silent voice
    /// (channel -1) when closed, or when the clip has no samples.
    Voice StartVoice(const AudioClip& clip, bool loop, float volume);
    /// True while the voice still owns its mixer channel and the mixer plays it.
    bool Sounding(const Voice& voice) const;
    void StopVoice(const Voice& voice);
    void PauseVoice(const Voice& voice);
    void ResumeVoice(const Voice& voice);
    void SetVoiceVolume(const Voice& voice, float volume);
    /// The voice's volume as the mixer has it (0..1); 0 for a silent voice.
    float VoiceVolume(const Voice& voice) const;
    /// Mixer channels allocated right now.
    int VoiceCapacity() const { return static_cast<int>(owners_.size()); }
    /// Mixer channels sounding right now (paused ones included).
    int SoundingVoiceCount() const;

  private:
    bool Owns(const Voice& voice) const;
    bool OwnsStream(const Voice& voice) const;
    Voice StartStream(const AudioClip& clip, bool loop, float volume, std::uint64_t play);
    /// An Ogg long enough to stream, or nullptr (then it is decoded like any clip).
    std::shared_ptr<AudioClip> OpenStream(std::string& name, std::span<const std::byte> bytes);

    bool open_ = false;
    bool reportedFailure_ = false;
    bool reportedFull_ = false;
    bool audioSubsystem_ = false;
    std::uint64_t nextPlay_ = 1;
    std::vector<std::uint64_t> owners_;  // per mixer channel: the play that started it
    std::uint64_t streamOwner_ = 0;      // the play on the music stream
    ClipLoader loader_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache_;
    std::map<std::string, bool, std::less<>> failed_;
};

}  // namespace engine
