#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace engine {

AudioClip::AudioClip(std::string name, Mix_Chunk* samples, double lengthSeconds)
    : name_(std::move(name)), samples_(samples), length_(samples ? lengthSeconds : 0.0) {}

AudioClip::~AudioClip() {
    // Safe after the device has closed too: the mixer then has no channel to stop.
    if (samples_) Mix_FreeChunk(samples_);
}

}  // namespace engine
