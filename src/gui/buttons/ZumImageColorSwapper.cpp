/*
 * Tints one image with the colour that the current type's row holds for the state being applied.
 */
#include "gui/buttons/ZumImageColorSwapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Gui {

void ZumImageColorSwapper::OnCreated() {
    engine::GameObject* container = spriteContainer.Get();
    image = (container ? *container : Object()).GetComponent<engine::UiImage>();
    // Needs the image found just above; without one Show returns and nothing is coloured.
    ApplyNormalState();
}

void ZumImageColorSwapper::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(image);
    map.Remap(spriteContainer);
}

void ZumImageColorSwapper::Show(engine::Color ImageColorStates::*color) {
    engine::UiImage* target = image.Get();
    if (!target) return;
    // A type outside the table, such as 2 with two rows, leaves the last colour on the image.
    if (currentIdx < 0 || static_cast<std::size_t>(currentIdx) >= colors.size()) {
        engine::log::Warning("ZumImageColorSwapper on \"{}\": type {} has no colours ({} types)",
                             Object().Name(), currentIdx, colors.size());
        return;
    }
    target->SetColor(colors[static_cast<std::size_t>(currentIdx)].*color);
}

}  // namespace Gui
