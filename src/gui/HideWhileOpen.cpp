/*
 * Switches the listed objects off on entering and on again after leaving, with toRestore_ carrying
 * from one step to the other just those that were switched off here.
 */
#include "gui/HideWhileOpen.h"

namespace Gui {

void HideWhileOpen::RemapReferences(engine::ReferenceRemapper& map) {
    GuiElement::RemapReferences(map);
    for (auto& object : hidden) map.Remap(object);
    for (auto& object : toRestore_) map.Remap(object);
}

void HideWhileOpen::BeforeEnter() {
    for (const auto& ref : hidden) {
        engine::GameObject* o = ref.Get();
        if (!o || !o->ActiveSelf()) continue;
        // Entering again before leaving (a forced reopen) must not forget the first list.
        bool listed = false;
        for (const auto& r : toRestore_) listed = listed || r.Get() == o;
        if (!listed) toRestore_.push_back(ref);
        o->SetActive(false);
    }
}

void HideWhileOpen::AfterLeave() {
    for (const auto& ref : toRestore_)
        if (engine::GameObject* o = ref.Get()) o->SetActive(true);
    // Emptied so that a further AfterLeave without an enter switches nothing on.
    toRestore_.clear();
}

}  // namespace Gui
