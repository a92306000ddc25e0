// Perception: when the bot notices an arrow, from how well it stands out.
//
// A player finds a bright arrow on a mid-blue field at once, and a black arrow
// on a near-black field (mode 3 from 20 points) only after searching. The bot
// models that with the luminance contrast of each arrow's shaft against what
// surrounds it, worked out from what the scene draws: the shaft's tint, the
// dark edge of the arrow art, the backdrop's pixels under the arrow and the
// veil of mode 3 over them (stains are left out). The contrast is the larger of
// shaft against edge and shaft against field, as WCAG measures it
// ((L1 + 0.05) / (L2 + 0.05)).
//
// An arrow is noticed once it has been on the screen for the notice delay:
//   none at a contrast of 3:1 or more (the WCAG non-text threshold),
//   NOTICE_SECONDS_PER_STEP x ((3 / C)^2 - 1) below it (0.31 s at 2:1, 0.75 s
//   at 1.5:1, 1.08 s at 1.3:1), at most MAX_NOTICE_SECONDS.
// It is then seen on like any other arrow (with the bot's reaction time). The
// curve is a model, not a measurement: search times that grow steeply as a
// target nears the threshold of seeing.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app::autoplay {

class Perception {
  public:
    static constexpr float CLEAR_CONTRAST = 3.0f;
    static constexpr float NOTICE_SECONDS_PER_STEP = 0.25f;
    static constexpr float MAX_NOTICE_SECONDS = 2.0f;

    /// Seconds an arrow of contrast `contrast` is on the screen before it is noticed.
    static float NoticeDelay(float contrast);
    /// WCAG contrast of two relative luminances.
    static float Contrast(float luminanceA, float luminanceB);

    /// The shaft contrast of `arrow` as the scene draws it now.
    float ArrowContrast(engine::Engine& engine, const engine::GameObject& arrow) const;
    /// True once `arrow` has been on the screen long enough to be noticed at its contrast.
    /// Call once a frame for every arrow in flight; `now` is the game clock in seconds.
    bool Noticed(engine::Engine& engine, const engine::GameObject& arrow, double now);
    /// Forgets arrows not asked about since the previous call (pooled arrows come back new).
    void EndFrame();

  private:
    struct Watch {
        double onScreenSince = -1;  // game seconds; -1 while off the screen
        bool askedThisFrame = false;
    };
    std::unordered_map<const engine::GameObject*, Watch> watched_;
};

}  // namespace app::autoplay
