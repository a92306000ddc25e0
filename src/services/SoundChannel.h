// What SoundManager needs of an audio output ("audio source"): a current clip,
// a volume, looping play on its own voice, and one-shots that overlap freely.
//
// SoundClip names a sound asset by its resource path ("Sounds/guiHitArrow");
// two clips are the same sound when their paths are equal. The engine's audio
// channel is adapted to this interface where the scene is built, so the
// manager's rules can be tested with a recording fake.
#pragma once

#include <memory>
#include <string>

namespace ZUM::Sounds {

struct SoundClip {
    std::string path;
    bool operator==(const SoundClip&) const = default;
};
using SoundClipPtr = std::shared_ptr<const SoundClip>;

class SoundChannel {
  public:
    virtual ~SoundChannel() = default;
    /// The own voice or a one-shot is sounding, and the channel is not paused.
    virtual bool IsPlaying() const = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    /// Plays `clip` once at Volume() x `volumeScale`, beside whatever already sounds.
    virtual void PlayOneShot(const SoundClip& clip, float volumeScale) = 0;
    /// Starts the current clip from its start on the own voice (looping when set).
    virtual void Play() = 0;
    virtual SoundClipPtr Clip() const = 0;
    virtual void SetClip(SoundClipPtr clip) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetLoop(bool loop) = 0;
};

}  // namespace ZUM::Sounds
