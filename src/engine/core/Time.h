// Engine clocks and time settings. Written only by the frame loop (clocks) and
// by game code through the setters (settings).
#pragma once

#include <cstdint>

namespace engine {

struct TimeSettings {
    /// Scales frame time, the game clock, scaled waits and physics. 0 stops them.
    float timeScale = 1.0f;
    /// Physics step length in seconds. 0 means no physics steps at all.
    float fixedDeltaTime = 0.02f;
    /// Largest frame step in seconds: caps the scaled frame time and so physics catch-up.
    float maximumDeltaTime = 0.1f;
    /// Frames per second the window loop aims at; -1 for the platform default.
    int targetFrameRate = -1;
};

struct TimeState {
    double time = 0;          // scaled game clock, seconds
    double unscaledTime = 0;  // real time since start-up, seconds
    double fixedTime = 0;     // scaled time of the last physics step
    float deltaTime = 0;      // scaled frame time (0 at time scale 0)
    float unscaledDeltaTime = 0;
    std::uint64_t frameCount = 0;
    double physicsAccumulator = 0;
};

}  // namespace engine
