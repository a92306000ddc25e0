// GlowEnabler: switches the glow effect (GlowBlinker or GlowFade) that sits
// on another object. The effect is looked up once, when the enabler is created.
#pragma once

#include "engine/core/GameObject.h"
#include "gui/InterfaceRef.h"
#include "gui/widgets/ITextGlowEffects.h"

namespace Gui {

class GlowEnabler : public engine::Component {
    VANTLE_COMPONENT(GlowEnabler)
  public:
    /// The object that carries the glow effect.
    engine::Ref<engine::GameObject> blinkerObject;
    InterfaceRef<ITextGlowEffects> blinker;

    void Enable(bool enable);

    void OnCreated() override;
    void RemapReferences(engine::ReferenceRemapper& map) override { map.Remap(blinkerObject); }
};

}  // namespace Gui
