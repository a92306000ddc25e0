/*
 * Chooses at each call between an object's RectTransform and its plain transform, so callers can
 * move either kind the same way. The setters drop z for a rectangle: writing (3, 4, 5) reads back
 * as (3, 4, 0), whereas a plain object is given all three components.
 */
#include "gui/UiTransformAccess.h"

#include "engine/ui/RectTransform.h"

namespace Gui::UiTransformAccess {

engine::Vec3 LocalPosition(const engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>())
        return engine::Vec3(rect->AnchoredPosition());
    return object.LocalPosition();
}

void SetLocalPosition(engine::GameObject& object, engine::Vec3 position) {
    if (auto* rect = object.GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(position.xy());
    else
        object.SetLocalPosition(position);
}

engine::Vec3 WorldPosition(const engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>())
        return engine::Vec3(rect->WorldPivot());
    return object.Position();
}

void SetWorldPosition(engine::GameObject& object, engine::Vec3 position) {
    if (auto* rect = object.GetComponent<engine::RectTransform>())
        rect->SetWorldPivot(position.xy());
    else
        object.SetPosition(position);
}

}  // namespace Gui::UiTransformAccess
