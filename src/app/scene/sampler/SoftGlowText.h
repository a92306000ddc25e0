// SoftGlowText: a text with a soft glow, for the glow effects (GlowBlinker,
// GlowFade, GlowEnabler) to animate through their IUnderlayText seam.
//
// The text renderer's underlay is a hard-edged thickening of the letters; a
// glow needs a soft edge. So the glow is a stack of underlay-only layers under
// one alpha group (`halo`), each thicker and fainter (`weights`) than the one
// before, with the letters drawn on top by a text of their own.
//
// The glow colour the effects read and write is one colour. Its alpha goes to
// the halo's alpha group, which tints the layers as they are drawn, so a
// pulse costs no text drawing at all (a changed underlay alpha would draw
// every layer's letters again, each frame); only a change of the colour itself
// gives the layers new materials. The layers' materials are their own from the
// start, so UseOwnMaterial has nothing left to do.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "gui/seams/GlowText.h"

namespace app::sampler {

class SoftGlowText : public engine::Component, public Gui::IUnderlayText {
    VANTLE_COMPONENT(SoftGlowText)
  public:
    /// The alpha group over the glow layers.
    engine::Ref<engine::CanvasGroup> halo;
    /// The glow layers, innermost first, and each one's share of the glow's alpha.
    std::vector<engine::Ref<engine::text::TextRenderer>> layers;
    std::vector<float> weights;

    Gui::Rgba32 UnderlayColor32() const override { return color_; }
    void SetUnderlayColor32(Gui::Rgba32 color) override;
    void UseOwnMaterial() override {}

    void RemapReferences(engine::ReferenceRemapper& map) override {
        map.Remap(halo);
        for (auto& layer : layers) map.Remap(layer);
    }

  private:
    Gui::Rgba32 color_;
    bool layersColored_ = false;
};

}  // namespace app::sampler
