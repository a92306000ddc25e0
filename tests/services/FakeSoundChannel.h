// A sound channel for tests: records what it is asked to do; "playing"
// follows Play, Stop, Pause and Resume.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "services/SoundChannel.h"

namespace services_test {

/// Records what the manager asks of a channel; "playing" follows Play/Stop/Pause/Resume.
class FakeChannel : public ZUM::Sounds::SoundChannel {
    using SoundClip = ZUM::Sounds::SoundClip;
    using SoundClipPtr = ZUM::Sounds::SoundClipPtr;

  public:
    std::vector<std::string> calls;
    bool playing = false;
    bool paused = false;
    float volume = 0.8f;
    bool loop = false;
    SoundClipPtr clip;

    bool IsPlaying() const override { return playing && !paused; }
    void Pause() override { paused = true, calls.push_back("pause"); }
    void Resume() override { paused = false, calls.push_back("resume"); }
    void Stop() override { playing = paused = false, calls.push_back("stop"); }
    void PlayOneShot(const SoundClip& c, float scale) override {
        calls.push_back(fmt::format("shot {} {}", c.path, scale));
    }
    void Play() override {
        playing = true;
        calls.push_back(fmt::format("play {} {} loop={}", clip ? clip->path : "-", volume, loop));
    }
    SoundClipPtr Clip() const override { return clip; }
    void SetClip(SoundClipPtr c) override { clip = std::move(c); }
    float Volume() const override { return volume; }
    void SetVolume(float v) override { volume = v; }
    void SetLoop(bool l) override { loop = l; }
};

}  // namespace services_test
