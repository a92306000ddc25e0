// Vibration of the device: a rumble of a given strength and length.
//
// On a device with a haptic motor (a phone, a game pad with rumble) SDL's
// haptic subsystem plays it; without one every call is a silent no-op that
// reports false, never an error: most desktops simply have nothing to shake.
// The device is looked for once, on the first rumble. A platform backend (or a
// test) can put its own vibrator in place with SetRumbler.
// One per engine: engine.Service<engine::Haptics>(). Main thread only.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace engine {

class Haptics {
  public:
    /// Plays a rumble; true when something vibrated.
    using Rumbler = std::function<bool(float strength, std::chrono::milliseconds duration)>;

    Haptics();
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    /// Vibrates at `strength` (0..1, clamped) for `duration`. False when there is
    /// nothing to vibrate.
    bool Rumble(float strength, std::chrono::milliseconds duration);
    /// Replaces SDL's device; an empty rumbler restores it.
    void SetRumbler(Rumbler rumbler) { rumbler_ = std::move(rumbler); }

  private:
    struct Device;
    std::unique_ptr<Device> device_;
    Rumbler rumbler_;
};

}  // namespace engine
