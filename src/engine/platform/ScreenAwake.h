// Keeping the screen on while the player plays without touching it for a
// while (a phone dims and locks otherwise). Game code says whether it wants the
// screen kept on, as often as it likes; the platform's keeper (the browser's
// Screen Wake Lock, SDL's screen saver switch on a desktop) is called only
// when the wish changes. Without a keeper the wish is only remembered.
// One per engine: engine.Service<engine::ScreenAwake>(). Main thread only.
#pragma once

#include <functional>

namespace engine {

class ScreenAwake {
  public:
    /// Called with true to keep the screen on, false to let it sleep again.
    using Keeper = std::function<void(bool keepOn)>;

    void KeepOn(bool on) {
        if (on == on_) return;
        on_ = on;
        if (keeper_) keeper_(on_);
    }
    bool KeptOn() const { return on_; }
    /// Installs the platform's keeper (and tells it the current wish when that is "on").
    void SetKeeper(Keeper keeper) {
        keeper_ = std::move(keeper);
        if (keeper_ && on_) keeper_(true);
    }

  private:
    Keeper keeper_;
    bool on_ = false;
};

}  // namespace engine
