// A decoded sound: its samples in the audio device's format, and its length.
//
// Clips come from AudioSystem::LoadClip (cached by path) and are shared:
// hold them by shared_ptr for as long as they may be played. Without an audio
// device a clip carries no samples and its length is 0.
#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
  public:
    /// Takes ownership of `samples` (may be null: a silent clip).
    AudioClip(std::string name, Mix_Chunk* samples, double lengthSeconds);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// What it was loaded from (the path, for clips loaded from files).
    const std::string& Name() const { return name_; }
    /// Length in seconds; 0 for a silent clip.
    double Length() const { return length_; }
    bool HasSamples() const { return samples_ != nullptr; }
    Mix_Chunk* Samples() const { return samples_; }

  private:
    std::string name_;
    Mix_Chunk* samples_;
    double length_;
};

}  // namespace engine
