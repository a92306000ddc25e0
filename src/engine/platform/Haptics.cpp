/*
 * Turns a rumble request into a call to the replacement rumbler if one is set, or else to the
 * first SDL haptic device that passes the rumble test. Device holds SDL's side and is probed by
 * the first valid request that finds no rumbler.
 */
#include "engine/platform/Haptics.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_haptic.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

struct Haptics::Device {
    bool probed = false;
    bool subsystemStarted = false;
    SDL_Haptic* haptic = nullptr;

    /// Finds the first device that can rumble; logs what it found at the debug level.
    void Probe() {
        // Set before the search, so that a failed one is not repeated.
        probed = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
            log::Debug("No vibration: haptics unavailable ({})", SDL_GetError());
            return;
        }
        subsystemStarted = true;
        for (int i = 0; i < SDL_NumHaptics() && !haptic; ++i) {
            SDL_Haptic* candidate = SDL_HapticOpen(i);
            if (!candidate) continue;
            if (SDL_HapticRumbleSupported(candidate) == SDL_TRUE &&
                SDL_HapticRumbleInit(candidate) == 0) {
                haptic = candidate;
            } else {
                SDL_HapticClose(candidate);
            }
        }
        if (!haptic) log::Debug("No vibration: no haptic device that can rumble");
    }

    ~Device() {
        // The device must be closed before its subsystem shuts down.
        if (haptic) SDL_HapticClose(haptic);
        if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
};

Haptics::Haptics() : device_(std::make_unique<Device>()) {}
Haptics::~Haptics() = default;

bool Haptics::Rumble(float strength, std::chrono::milliseconds duration) {
    strength = std::clamp(strength, 0.0f, 1.0f);
    // NaN passes through the clamp; this form of the test refuses it too.
    if (duration.count() <= 0 || !(strength > 0.0f)) return false;
    if (rumbler_) return rumbler_(strength, duration);
    if (!device_->probed) device_->Probe();
    if (!device_->haptic) return false;
    // Capped before narrowing to 32 bits: 60000 ms plays as 10000.
    const auto length = static_cast<Uint32>(std::min<long long>(duration.count(), 10000));
    return SDL_HapticRumblePlay(device_->haptic, strength, length) == 0;
}

}  // namespace engine
