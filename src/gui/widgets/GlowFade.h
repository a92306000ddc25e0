// GlowFade: fades a text's glow (its underlay alpha) once, from startAlpha to
// stopAlpha along a smooth step over `duration` seconds of game time, each
// time it is enabled (Enable(true) or Enable(false) alike). The fade writes
// into the text's material as it is (shared with other texts unless the text
// has its own copy). A new Enable restarts the fade from startAlpha.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "gui/seams/GlowText.h"
#include "gui/widgets/ITextGlowEffects.h"

namespace Gui {

class GlowFade : public engine::Component, public ITextGlowEffects {
    VANTLE_COMPONENT(GlowFade)
  public:
    GlowText text;
    std::uint8_t startAlpha = 255;
    std::uint8_t stopAlpha = 0;
    /// Seconds of the fade.
    float duration = 1;

    // --- state ---
    /// Progress 0...1.
    float step = 0;
    bool animIsRunning = false;
    Rgba32 color;

    void Enable(bool enable) override;

    void OnFrame() override;
    void RemapReferences(engine::ReferenceRemapper& map) override { text.Remap(map); }
};

}  // namespace Gui
