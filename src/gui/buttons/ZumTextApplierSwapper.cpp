/*
 * Restyles a button's label with the style name that the current type's row holds for the state
 * being applied.
 */
#include "gui/buttons/ZumTextApplierSwapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Gui {

void ZumTextApplierSwapper::OnCreated() {
    engine::GameObject* container = textContainer.Get();
    textApplier = TextLabel::On(container ? *container : Object());
    // Comes after the lookup, because Show does nothing without a label.
    ApplyNormalState();
}

void ZumTextApplierSwapper::Show(std::string TextApplierStates::*style) {
    if (!textApplier) return;
    // Type 3 with three rows is already out of range: the label keeps its previous style.
    if (currentIdx < 0 || static_cast<std::size_t>(currentIdx) >= states.size()) {
        engine::log::Warning("ZumTextApplierSwapper on \"{}\": type {} has no styles ({} types)",
                             Object().Name(), currentIdx, states.size());
        return;
    }
    textApplier.SetStyle(states[static_cast<std::size_t>(currentIdx)].*style);
    textApplier.SetTextWithSize(textApplier.Text(), textApplier.FontSize());
}

}  // namespace Gui
