// GlowBlinker: makes a text's glow (its underlay alpha) pulse between
// minAlpha and maxAlpha in straight steps of a whole number of alpha units
// per frame, stepDelta frames for each half of a pulse, while enabled.
//
// Each activation gives the text its own copy of its material first, so the
// pulse does not change other texts on the same material. Enable switches the
// component (and so its frame step) on and off.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "gui/seams/GlowText.h"
#include "gui/widgets/ITextGlowEffects.h"

namespace Gui {

class GlowBlinker : public engine::Component, public ITextGlowEffects {
    VANTLE_COMPONENT(GlowBlinker)
  public:
    GlowText text;
    std::int32_t minAlpha = 0;
    std::int32_t maxAlpha = 255;
    /// Frames for one half of a pulse.
    std::int32_t stepDelta = 30;

    // --- state ---
    std::int32_t alphaStep = 0;
    Rgba32 color;
    std::int32_t alpha = 0;

    void Enable(bool enable) override { SetEnabled(enable); }

    void OnActivated() override;
    void OnFrame() override;
    void RemapReferences(engine::ReferenceRemapper& map) override { text.Remap(map); }

  private:
    std::int32_t StepBetween(std::int32_t from, std::int32_t to) const;
};

}  // namespace Gui
