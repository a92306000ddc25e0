// A sound ready to play: either its samples decoded in the audio device's
// format (short sounds), or its compressed bytes and a decoder that streams
// them in pieces as they play (long music: 16 s of stereo would hold 2.8 MB
// decoded and take tens of milliseconds to decode at load), and its length.
//
// Clips come from AudioSystem::LoadClip (cached by path) and are shared:
// hold them by shared_ptr for as long as they may be played. Without an audio
// device a clip carries no samples and its length is 0.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
// SDL_mixer's own name for Mix_Music, declared here so users need not include SDL_mixer.
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

class AudioClip {
  public:
    /// Takes ownership of `samples` (may be null: a silent clip).
    AudioClip(std::string name, Mix_Chunk* samples, double lengthSeconds);
    /// A streamed clip: takes ownership of `stream`, which reads from `encoded`.
    AudioClip(std::string name, std::unique_ptr<std::vector<std::byte>> encoded,
              _Mix_Music* stream, double lengthSeconds);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// What it was loaded from (the path, for clips loaded from files).
    const std::string& Name() const { return name_; }
    /// Length in seconds; 0 for a silent clip.
    double Length() const { return length_; }
    bool HasSamples() const { return samples_ != nullptr || stream_ != nullptr; }
    /// The decoded samples; null for a streamed clip.
    Mix_Chunk* Samples() const { return samples_; }
    /// True when the clip is decoded while it plays (it then plays on the mixer's one
    /// music stream).
    bool IsStreamed() const { return stream_ != nullptr; }
    _Mix_Music* Stream() const { return stream_; }

  private:
    std::string name_;
    Mix_Chunk* samples_ = nullptr;
    std::unique_ptr<std::vector<std::byte>> encoded_;  // what stream_ reads from
    _Mix_Music* stream_ = nullptr;
    double length_;
};

}  // namespace engine
