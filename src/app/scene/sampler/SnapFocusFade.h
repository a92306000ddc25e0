// SnapFocusFade: fades the elements of a snapping list (Gui::ScrollSnap) with
// their distance from the list's centre mark, so the selected element stands
// out and the far ones melt away (the UI draws no clipping masks, so this is
// also what keeps a long list inside its card).
//
// Each frame every element's alpha group (a CanvasGroup on the element's
// object, when it has one) takes 1 − fadePerElement × d, at least 0, where d
// is the element's distance from the centre mark in element spacings; an
// element faded out completely lets touches through.
// Order: put it on the list's object after the ScrollSnap.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "gui/widgets/ScrollSnap.h"

namespace app::sampler {

class SnapFocusFade : public engine::Component {
    VANTLE_COMPONENT(SnapFocusFade)
  public:
    engine::Ref<Gui::ScrollSnap> snap;
    /// Alpha lost per element spacing away from the centre mark.
    float fadePerElement = 0.45f;

    void OnFrame() override;
    void RemapReferences(engine::ReferenceRemapper& map) override { map.Remap(snap); }
};

}  // namespace app::sampler
