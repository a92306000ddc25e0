#include "gui/seams/GlowText.h"

#include "engine/core/GameObject.h"

namespace Gui {

GlowText::GlowText(engine::Component* component) {
    if (dynamic_cast<IUnderlayText*>(component)) component_ = component;
}

GlowText GlowText::On(const engine::GameObject& object) {
    for (const auto& component : object.Components())
        if (!component->IsDestroyed() && dynamic_cast<IUnderlayText*>(component.get()))
            return GlowText(component.get());
    return {};
}

IUnderlayText* GlowText::Target() const {
    return dynamic_cast<IUnderlayText*>(component_.Get());
}

Rgba32 GlowText::UnderlayColor32() const {
    IUnderlayText* t = Target();
    return t ? t->UnderlayColor32() : Rgba32{};
}

void GlowText::SetUnderlayColor32(Rgba32 color) {
    if (IUnderlayText* t = Target()) t->SetUnderlayColor32(color);
}

void GlowText::UseOwnMaterial() {
    if (IUnderlayText* t = Target()) t->UseOwnMaterial();
}

void GlowText::Remap(engine::ReferenceRemapper& map) {
    map.Remap(component_);
}

}  // namespace Gui
