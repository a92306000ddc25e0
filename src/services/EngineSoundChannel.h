// The engine's audio channel (engine::AudioChannel, a component on a scene
// object) as a SoundChannel for SoundManager.
//
// Clips are named by resource path ("Sounds/guiHitArrow"); the file is that
// path under the asset folder with ".wav" (or ".ogg") added when it has no
// extension. The engine's clip cache loads each file once. The channel is held
// by Ref: once its object is gone every call does nothing.
#pragma once

#include <filesystem>

#include "engine/audio/AudioChannel.h"
#include "engine/core/Lifetime.h"
#include "services/SoundChannel.h"

namespace ZUM::Sounds {

class EngineSoundChannel : public SoundChannel {
  public:
    EngineSoundChannel(engine::AudioChannel& channel, std::filesystem::path assetFolder);

    /// The file a clip path names (empty when no file exists for it).
    static std::filesystem::path ClipFile(const std::filesystem::path& assetFolder,
                                          const std::string& path);

    bool IsPlaying() const override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void PlayOneShot(const SoundClip& clip, float volumeScale) override;
    void Play() override;
    SoundClipPtr Clip() const override { return clip_; }
    void SetClip(SoundClipPtr clip) override;
    float Volume() const override;
    void SetVolume(float volume) override;
    void SetLoop(bool loop) override;

  private:
    std::shared_ptr<const engine::AudioClip> Load(const SoundClip& clip) const;

    engine::Ref<engine::AudioChannel> channel_;
    std::filesystem::path assetFolder_;
    SoundClipPtr clip_;
};

}  // namespace ZUM::Sounds
