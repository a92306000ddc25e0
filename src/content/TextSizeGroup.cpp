/*
 * Caps a group of labels at a shared size through one coroutine that first undoes any earlier cap,
 * then measures, then applies the result. A call made while the routine is still measuring
 * restarts it.
 */
#include "content/TextSizeGroup.h"

#include <algorithm>
#include <cmath>

namespace Gui {

void TextSizeGroup::SetSizeMinimal(int smallestSize) {
    // Stopping comes before the checks, so a call that is then refused still ends a running
    // routine.
    StopRoutine(routine_);
    if (textComponents.empty() || !updateReady || !IsActiveAndEnabled()) return;
    routine_ = StartRoutine(SizeRoutine(smallestSize));
}

engine::Routine TextSizeGroup::SizeRoutine(int smallestSize) {
    float upper = static_cast<float>(smallestSize);
    float lower = -1;
    for (auto& ref : textComponents) {
        engine::text::TextRenderer* label = ref.Get();
        if (!label) continue;
        auto it = baseTextMaxSizes.find(label);
        if (it != baseTextMaxSizes.end())
            label->SetFontSizeMax(it->second);
        else
            baseTextMaxSizes[label] = label->FontSizeMax();
    }
    co_await engine::EndOfFrame{};
    for (auto& ref : textComponents) {
        engine::text::TextRenderer* label = ref.Get();
        if (!label) continue;
        upper = std::min(upper, static_cast<float>(label->FontSizeUsed()));
        lower = std::max(lower, label->FontSizeMin());
    }
    float scale = canvasScaleFactor ? canvasScaleFactor() : 1.0f;
    // Written as a negation so that NaN is replaced by 1 as well as zero and negative scales.
    if (!(scale > 0)) scale = 1.0f;
    // With upper 43, lower 20 and scale 1.5 this is floor(28.67) + 1 = 29.
    const float size = std::floor(std::max(lower, upper) / scale) + 1;
    for (auto& ref : textComponents)
        if (engine::text::TextRenderer* label = ref.Get()) label->SetFontSizeMax(size);
    updateReady = false;
    co_await engine::NextFrame{};
}

}  // namespace Gui
