/*
 * Swings a text's underlay alpha between two bounds, one step per frame. The alpha is read back
 * from the text each frame, so only the signed step carries the direction, and it is set anew at
 * either bound.
 */
#include "gui/widgets/GlowBlinker.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Gui {

std::int32_t GlowBlinker::StepBetween(std::int32_t from, std::int32_t to) const {
    // Whole-number division drops the remainder: 0 to 255 with stepDelta 30 gives 8 per frame, so
    // the climb reaches 255 on frame 32.
    return stepDelta != 0 ? (to - from) / stepDelta : 0;
}

void GlowBlinker::OnActivated() {
    if (stepDelta == 0)
        engine::log::Warning("GlowBlinker on \"{}\": stepDelta is 0, so the glow does not move",
                             Object().Name());
    text.UseOwnMaterial();
    color = text.UnderlayColor32();
    alphaStep = StepBetween(minAlpha, maxAlpha);
}

void GlowBlinker::OnFrame() {
    if (!text) return;
    color = text.UnderlayColor32();
    alpha = color.a + alphaStep;
    if (alpha >= maxAlpha) {
        alpha = maxAlpha;
        alphaStep = StepBetween(maxAlpha, minAlpha);
    }
    if (alpha <= minAlpha) {
        alpha = minAlpha;
        alphaStep = StepBetween(minAlpha, maxAlpha);
    }
    color.a = static_cast<std::uint8_t>(std::clamp(alpha, 0, 255));
    text.SetUnderlayColor32(color);
}

}  // namespace Gui
