#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace engine {

AudioClip::AudioClip(std::string name, Mix_Chunk* samples, double lengthSeconds)
    : name_(std::move(name)), samples_(samples), length_(samples ? lengthSeconds : 0.0) {}

AudioClip::AudioClip(std::string name, std::unique_ptr<std::vector<std::byte>> encoded,
                     Mix_Music* stream, double lengthSeconds)
    : name_(std::move(name)),
      encoded_(std::move(encoded)),
      stream_(stream),
      length_(stream ? lengthSeconds : 0.0) {}

AudioClip::~AudioClip() {
    // Safe after the device has closed too: the mixer then has no channel to stop.
    if (samples_) Mix_FreeChunk(samples_);
    // Freed before the bytes it reads from (a playing stream is halted first).
    if (stream_) Mix_FreeMusic(stream_);
}

}  // namespace engine
