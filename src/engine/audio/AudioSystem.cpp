/*
 * Turns named sounds into cached clips and plays them on SDL_mixer, either on a growing pool of
 * channels or on the single music stream. A load passes through the cache and the installed loader
 * to DecodeClip, which streams long Ogg data and decodes the rest whole. Starting a clip hands out
 * a Voice pairing a channel with a play number. Later voice calls act only if that number is still
 * recorded as the channel's or stream's owner, so outdated handles do nothing. While the device is
 * closed, decoding yields silent clips and voices get channel -1.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/audio/AlsaMessages.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kInitialVoices = 16;
constexpr int kMaxVoices = 256;

// The size test comes first so that memcmp cannot read past the end of shorter data.
bool IsOgg(std::span<const std::byte> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

// Clamps first, then rounds to the mixer's integer steps of 0 to 128: 0.3 gives 38.4 and so 38,
// which VoiceVolume reads back as 0.296875.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

AudioSystem::AudioSystem() : loader_(&AudioSystem::LoadClipFromFile) {}

AudioSystem::~AudioSystem() {
    Close();
}

// When already open this returns true and ignores the new config; call Close first to change
// settings.
bool AudioSystem::Open(const AudioConfig& config) {
    if (open_) return true;
    // The error text is read before Close, whose SDL calls could replace it. The flag is not
    // reset, so repeated failed attempts log once.
    auto fail = [&](std::string_view what) {
        if (!reportedFailure_)
            log::Warning("No audio device ({}: {}); running silent", what, SDL_GetError());
        reportedFailure_ = true;
        Close();
        return false;
    };
    QuietAlsaMessages();  // its lookups on a machine without a sound card go to the debug log
    // SDL reads this hint while the audio subsystem starts, so it is set just before and reset
    // straight after. Override priority lets it win over the environment variable.
    if (!config.driver.empty())
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, config.driver.c_str(), SDL_HINT_OVERRIDE);
    const int init = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (!config.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (init != 0) return fail("audio start-up failed");
    audioSubsystem_ = true;
    Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder; OGG is loaded on demand if this fails
    if (Mix_OpenAudio(config.frequency, MIX_DEFAULT_FORMAT, config.outputChannels,
                      config.bufferSamples) != 0) {
        // Shutting SDL audio down now would wait for its device-watch thread, which sleeps
        // in 0.1 s steps (ALSA on a machine without a sound card): it stays up, idle.
        audioSubsystem_ = false;
        return fail("the device cannot be opened");
    }
    open_ = true;
    // Sized by the count the mixer reports, since VoiceCapacity is read from this vector. Owner 0
    // means nobody, as play numbers start at 1.
    owners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialVoices)), 0);
    return true;
}

void AudioSystem::Close() {
    // Dropped while the mixer is still open; clips that others hold by shared_ptr live on.
    cache_.clear();
    failed_.clear();
    if (open_) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        open_ = false;
    }
    // Voices handed out earlier now match no owner. nextPlay_ keeps counting, so they cannot match
    // a play started after reopening either.
    owners_.clear();
    streamOwner_ = 0;
    if (audioSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystem_ = false;
    }
}

void AudioSystem::SetClipLoader(ClipLoader loader) {
    // An empty loader restores the file loader. Failed names are forgotten too, because the new
    // loader may find them.
    loader_ = loader ? std::move(loader) : ClipLoader(&AudioSystem::LoadClipFromFile);
    cache_.clear();
    failed_.clear();
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    // A failed name is not tried again until Close or SetClipLoader clears this record.
    if (failed_.contains(name)) return nullptr;  // reported already
    std::shared_ptr<const AudioClip> clip = loader_(*this, name);
    if (!clip) {
        failed_.emplace(name, true);
        return nullptr;
    }
    cache_.emplace(name, clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioSystem::LoadClipFromFile(AudioSystem& audio,
                                                         const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        log::Error("Audio clip {} cannot be opened", name);
        return nullptr;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return audio.DecodeClip(name, std::as_bytes(std::span<const char>(data)));
}

std::shared_ptr<AudioClip> AudioSystem::DecodeClip(std::string name,
                                                   std::span<const std::byte> bytes) {
    if (bytes.empty()) {
        log::Error("Audio clip {} is empty", name);
        return nullptr;
    }
    if (!open_) return std::make_shared<AudioClip>(std::move(name), nullptr, 0.0);
    // OpenStream moves the name only when it succeeds, so the name is still intact for the full
    // decode below.
    if (IsOgg(bytes))
        if (auto streamed = OpenStream(name, bytes)) return streamed;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Closed here rather than by the mixer: on some refused inputs it does not free it.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!chunk) {
        log::Error("Audio clip {} cannot be decoded: {}", name, Mix_GetError());
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // One frame holds a sample for each channel. At 44100 Hz, 16-bit stereo, a frame is 4 bytes,
    // so 176400 bytes last 1 second.
    const int frameBytes = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    const double length = frameBytes > 0 && frequency > 0
                              ? static_cast<double>(chunk->alen) / frameBytes / frequency
                              : 0.0;
    return std::make_shared<AudioClip>(std::move(name), chunk, length);
}

std::shared_ptr<AudioClip> AudioSystem::OpenStream(std::string& name,
                                                   std::span<const std::byte> bytes) {
    // The stream reads its bytes while it plays: the clip keeps its own copy.
    auto encoded = std::make_unique<std::vector<std::byte>>(bytes.begin(), bytes.end());
    // Reads from the vector's heap buffer, which stays in place when the unique_ptr moves into the
    // clip.
    SDL_RWops* rw = SDL_RWFromConstMem(encoded->data(), static_cast<int>(encoded->size()));
    if (!rw) return nullptr;
    Mix_Music* stream = Mix_LoadMUS_RW(rw, 1);  // the stream closes rw (also on failure)
    if (!stream) return nullptr;                // decoded as a whole instead, or reported
    const double length = Mix_MusicDuration(stream);
    // An unknown duration is reported as negative, so it also falls back to decoding.
    if (length < kStreamFromSeconds) {
        Mix_FreeMusic(stream);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(encoded), stream, length);
}

AudioSystem::Voice AudioSystem::StartStream(const AudioClip& clip, bool loop, float volume,
                                            std::uint64_t play) {
    Mix_HaltMusic();  // a voice still on the stream ends here
    streamOwner_ = 0;
    Mix_VolumeMusic(MixerVolume(volume));
    // Music counts plays, so 1 means once; Mix_PlayChannel counts repeats, so there once is 0.
    if (Mix_PlayMusic(clip.Stream(), loop ? -1 : 1) < 0) {
        log::Warning("Audio clip {} cannot be played: {}", clip.Name(), Mix_GetError());
        return {-1, play};
    }
    streamOwner_ = play;
    return {kStreamChannel, play};
}

AudioSystem::Voice AudioSystem::StartVoice(const AudioClip& clip, bool loop, float volume) {
    const std::uint64_t play = nextPlay_++;
    if (!open_ || !clip.HasSamples()) return {-1, play};
    if (clip.IsStreamed()) return StartStream(clip, loop, volume, play);
    // Pick a free channel ourselves, so its volume is set before the first sample plays.
    auto freeChannel = [&] {
        // A paused channel still counts as playing, so its voice is not displaced.
        for (int i = 0; i < VoiceCapacity(); ++i)
            if (!Mix_Playing(i)) return i;
        return -1;
    };
    int channel = freeChannel();
    // Doubles from 16 through 32, 64 and 128 up to 256; resizing keeps the existing owners.
    while (channel < 0 && VoiceCapacity() < kMaxVoices) {
        // Every voice is busy: add more, so nothing waits and nothing is cut off.
        const int wanted = std::min(kMaxVoices, VoiceCapacity() * 2);
        owners_.resize(static_cast<std::size_t>(Mix_AllocateChannels(wanted)), 0);
        channel = freeChannel();
    }
    if (channel < 0) {
        if (!reportedFull_)
            log::Warning("All {} audio voices are busy; some sounds are skipped", kMaxVoices);
        reportedFull_ = true;
        return {-1, play};
    }
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, clip.Samples(), loop ? -1 : 0) < 0) {
        log::Warning("Audio clip {} cannot be played: {}", clip.Name(), Mix_GetError());
        return {-1, play};
    }
    // Replaces the number of a finished play: if play 9 takes channel 3 after play 7, the voice
    // {3, 7} no longer controls it.
    owners_[static_cast<std::size_t>(channel)] = play;
    return {channel, play};
}

bool AudioSystem::Owns(const Voice& voice) const {
    return open_ && voice.channel >= 0 &&
           static_cast<std::size_t>(voice.channel) < owners_.size() &&
           owners_[static_cast<std::size_t>(voice.channel)] == voice.play;
}

bool AudioSystem::OwnsStream(const Voice& voice) const {
    return open_ && voice.channel == kStreamChannel && streamOwner_ == voice.play;
}

// Ownership outlasts a sound that ends by itself, so the mixer must be asked as well.
bool AudioSystem::Sounding(const Voice& voice) const {
    if (OwnsStream(voice)) return Mix_PlayingMusic() != 0;
    return Owns(voice) && Mix_Playing(voice.channel);
}

void AudioSystem::StopVoice(const Voice& voice) {
    if (OwnsStream(voice)) {
        Mix_HaltMusic();
        streamOwner_ = 0;
        return;
    }
    if (!Owns(voice)) return;
    Mix_HaltChannel(voice.channel);
    owners_[static_cast<std::size_t>(voice.channel)] = 0;
}

// At most one test can pass, as the stream uses channel -2 and Owns needs 0 or more; a silent
// voice passes neither.
void AudioSystem::PauseVoice(const Voice& voice) {
    if (OwnsStream(voice)) Mix_PauseMusic();
    if (Owns(voice)) Mix_Pause(voice.channel);
}

void AudioSystem::ResumeVoice(const Voice& voice) {
    if (OwnsStream(voice)) Mix_ResumeMusic();
    if (Owns(voice)) Mix_Resume(voice.channel);
}

void AudioSystem::SetVoiceVolume(const Voice& voice, float volume) {
    if (OwnsStream(voice)) Mix_VolumeMusic(MixerVolume(volume));
    if (Owns(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

float AudioSystem::VoiceVolume(const Voice& voice) const {
    if (OwnsStream(voice)) return static_cast<float>(Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME;
    if (!Owns(voice)) return 0.0f;
    return static_cast<float>(Mix_Volume(voice.channel, -1)) / MIX_MAX_VOLUME;
}

int AudioSystem::SoundingVoiceCount() const {
    if (!open_) return 0;
    // Mix_Playing(-1) counts channels but not the music stream, which is added separately.
    return Mix_Playing(-1) + (streamOwner_ != 0 && Mix_PlayingMusic() ? 1 : 0);
}

}  // namespace engine
