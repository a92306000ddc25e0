// TutorialIllustration: the world half of the tutorial popup. Placed inside
// the popup, it shows `illustration` (world objects around the beam: the
// tutorial's arrows) while the popup is open, and `burstDelay` seconds of real
// time after the popup has entered it sends boom to `burstOnOpen` (an arrow
// that bursts to show a hit). The illustration goes when the popup has left,
// with what its arrows left in the world (their coin labels, bursts, stains).
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "gui/GuiElement.h"

namespace Gameplay {

class TutorialIllustration : public Gui::GuiElement {
    VANTLE_COMPONENT(TutorialIllustration)
  public:
    engine::Ref<engine::GameObject> illustration;
    std::vector<engine::Ref<engine::GameObject>> burstOnOpen;
    float burstDelay = 0.8f;  // seconds of real time

    void BeforeEnter() override;
    void AfterEnter() override;
    void AfterLeave() override;
    void RemapReferences(engine::ReferenceRemapper& map) override;
};

}  // namespace Gameplay
