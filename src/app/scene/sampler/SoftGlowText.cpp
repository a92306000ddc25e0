/*
 * Splits a glow colour between a group alpha, set on each call, and the layer materials, rewritten
 * only when red, green or blue changes.
 */
#include "app/scene/sampler/SoftGlowText.h"

namespace app::sampler {

void SoftGlowText::SetUnderlayColor32(Gui::Rgba32 color) {
    // The flag makes the first call colour the layers even if it matches the stored colour.
    const bool newColor =
        !layersColored_ || color.r != color_.r || color.g != color_.g || color.b != color_.b;
    color_ = color;
    if (engine::CanvasGroup* group = halo.Get()) group->SetAlpha(color.a / 255.0f);
    if (!newColor) return;
    layersColored_ = true;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        engine::text::TextRenderer* layer = layers[i].Get();
        if (!layer || !layer->SharedMaterial()) continue;
        // Layers without a weight get full strength.
        const float weight = i < weights.size() ? weights[i] : 1.0f;
        layer->SharedMaterial()->underlayColor = {color.r / 255.0f, color.g / 255.0f,
                                                  color.b / 255.0f, weight};
    }
}

}  // namespace app::sampler
