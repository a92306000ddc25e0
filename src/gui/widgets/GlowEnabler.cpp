/*
 * Passes a switch on to the glow effect found at creation, and only logs a warning when there is
 * none to switch.
 */
#include "gui/widgets/GlowEnabler.h"

#include "engine/core/Log.h"

namespace Gui {

void GlowEnabler::OnCreated() {
    if (engine::GameObject* o = blinkerObject.Get()) blinker = o->GetComponent<ITextGlowEffects>();
}

void GlowEnabler::Enable(bool enable) {
    if (ITextGlowEffects* effect = blinker.Get()) {
        effect->Enable(enable);
        return;
    }
    engine::log::Warning("GlowEnabler on \"{}\" has no glow effect to switch", Object().Name());
}

}  // namespace Gui
