/*
 * Forwards reads and writes of a text's underlay colour to whichever kind of component is bound. A
 * single reference is stored, and its kind is worked out again by dynamic_cast on each call, with
 * IUnderlayText tried before the engine's renderer. When nothing is bound, or the component is
 * gone, reads give an all-zero colour and writes do nothing.
 */
#include "gui/seams/GlowText.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextRenderer.h"

namespace Gui {

namespace {
bool DrawsUnderlay(engine::Component* component) {
    return dynamic_cast<IUnderlayText*>(component) ||
           dynamic_cast<engine::text::TextRenderer*>(component);
}
}  // namespace

GlowText::GlowText(engine::Component* component) {
    // A null component or one of another kind leaves the reference empty, so the object then tests
    // as false.
    if (DrawsUnderlay(component)) component_ = component;
}

GlowText GlowText::On(const engine::GameObject& object) {
    // The first match in the object's component order wins; destroyed components can still be in
    // the list and are passed over.
    for (const auto& component : object.Components())
        if (!component->IsDestroyed() && DrawsUnderlay(component.get()))
            return GlowText(component.get());
    return {};
}

GlowText::operator bool() const {
    return Target() || Renderer();
}

IUnderlayText* GlowText::Target() const {
    return dynamic_cast<IUnderlayText*>(component_.Get());
}

engine::text::TextRenderer* GlowText::Renderer() const {
    return dynamic_cast<engine::text::TextRenderer*>(component_.Get());
}

Rgba32 GlowText::UnderlayColor32() const {
    if (IUnderlayText* t = Target()) return t->UnderlayColor32();
    if (engine::text::TextRenderer* r = Renderer()) {
        // Reading goes through the shared material, so asking for the colour does not give the
        // text a private copy.
        const auto c = r->SharedMaterial()->UnderlayColor32();
        return {c.r, c.g, c.b, c.a};
    }
    return {};
}

void GlowText::SetUnderlayColor32(Rgba32 color) {
    if (IUnderlayText* t = Target()) {
        t->SetUnderlayColor32(color);
    } else if (engine::text::TextRenderer* r = Renderer()) {
        // The material the text draws with now: the shared one, or its own copy once made.
        r->SharedMaterial()->SetUnderlayColor32({color.r, color.g, color.b, color.a});
    }
}

void GlowText::UseOwnMaterial() {
    if (IUnderlayText* t = Target())
        t->UseOwnMaterial();
    else if (engine::text::TextRenderer* r = Renderer())
        (void)r->Material();  // makes the private copy on first use
}

void GlowText::Remap(engine::ReferenceRemapper& map) {
    map.Remap(component_);
}

}  // namespace Gui
