// AudioChannel: an audio output on a scene object (an "audio source"). It has
// a current clip, a volume, a loop flag, its own voice (Play) and any number
// of fire-and-forget one-shots (PlayOneShot) that overlap freely.
//
// Rules:
// - Play starts the current clip from its beginning on the channel's own voice
//   (looping when Loop is set), replacing what that voice played; SetClip with
//   another clip stops the voice. One-shots are not affected by either.
// - PlayOneShot(clip, scale) plays at Volume × scale and is never queued.
// - IsPlaying: the own voice or a one-shot is still sounding and the channel
//   is not paused. Sounding is judged by the clip's length on the engine's
//   real-time clock, so it is the same with a real device, the dummy device or
//   none (where clips have length 0 and only loops keep playing).
// - Pause silences the own voice and the one-shots where they are; Resume goes
//   on from there. One-shots asked for while paused are dropped (a paused
//   channel stays silent, e.g. under an advert). Play while paused resumes.
// - Stop silences everything and clears the pause.
// - Volume is 0..1 and applies at once to what is sounding.
// - Deactivating or destroying the object stops the channel.
// A copy (template instance) has the same clip, volume and loop flag, silent.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

class AudioChannel : public Component {
    VANTLE_COMPONENT(AudioChannel)
  public:
    AudioChannel() = default;
    AudioChannel(const AudioChannel& other);

    std::shared_ptr<const AudioClip> Clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    /// Applies from the next Play.
    void SetLoop(bool loop) { loop_ = loop; }

    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void Resume();

    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    /// The mixer voices of what this channel has started and not yet dropped (own voice
    /// first), for diagnostics.
    std::vector<AudioSystem::Voice> Voices() const;

    void OnDeactivated() override { Stop(); }

  private:
    struct Sound {
        std::shared_ptr<const AudioClip> clip;
        AudioSystem::Voice voice;
        double startedAt = 0;  // real time; moved forward by pauses
        bool loop = false;
        float scale = 1.0f;
    };
    AudioSystem& Audio() const;
    double Now() const;
    bool Sounding(const Sound& s) const;
    template <class F>
    void ForEachSound(F&& f);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool paused_ = false;
    double pausedAt_ = 0;
    std::optional<Sound> own_;
    std::vector<Sound> shots_;
};

}  // namespace engine
