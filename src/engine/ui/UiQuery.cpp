/*
 * Looks up UI objects in the engine's scene and reports how they appear: kind, visibility, screen
 * rectangle and text. Lookup by name and the full listing both walk the scene anew on each call
 * and keep nothing between calls. Rectangles of both paths go through ScreenRectOf, which projects
 * world-space layouts so that callers get screen pixels either way.
 */
#include "engine/ui/UiQuery.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/text/RichTextParser.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiText.h"

namespace engine {

namespace {

// These components only place or group an object, so KindOf passes over them when it looks for a
// telling type.
bool IsLayout(const Component& c) {
    return dynamic_cast<const RectTransform*>(&c) || dynamic_cast<const CanvasGroup*>(&c) ||
           dynamic_cast<const Canvas*>(&c) || dynamic_cast<const CanvasScaler*>(&c);
}

// A pointer handler returns at once; the other candidates are only remembered, because a handler
// may still follow. An object with a RectTransform, an image and a Button is thus a Button.
// Disabled components count, destroyed ones do not.
std::string KindOf(const GameObject& o) {
    const Component* other = nullptr;
    const Component* graphic = nullptr;
    for (const auto& c : o.Components()) {
        if (c->IsDestroyed()) continue;
        if (dynamic_cast<const PointerHandler*>(c.get())) return std::string(c->TypeName());
        if (dynamic_cast<const UiGraphic*>(c.get())) {
            if (!graphic) graphic = c.get();
        } else if (!IsLayout(*c) && !other) {
            other = c.get();
        }
    }
    if (other) return std::string(other->TypeName());
    if (graphic) return std::string(graphic->TypeName());
    return "RectTransform";
}

// A control that is absent has no say; one that is present and not interactable is enough for
// false.
bool ControlInteractable(const GameObject& o) {
    if (const auto* b = o.GetComponent<Button>(); b && !b->Interactable()) return false;
    if (const auto* s = o.GetComponent<Slider>(); s && !s->Interactable()) return false;
    if (const auto* f = o.GetComponent<InputField>(); f && !f->Interactable()) return false;
    return true;
}

}  // namespace

std::optional<PixelRect> ScreenRectOf(const RectTransform& rect) {
    const RectTransform::Layout layout = rect.ComputeLayout();
    if (!layout.worldSpace) return layout.rect;
    const Camera* camera = Camera::Main(rect.GetScene());
    if (!camera) return std::nullopt;
    const PixelRect& r = layout.rect;
    const Vec2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    Vec2 lo{0, 0}, hi{0, 0};
    for (int i = 0; i < 4; ++i) {
        // All four corners are projected, since under a turned camera two opposite ones would not
        // bound the shape on screen.
        const Vec3 s = camera->WorldToScreenPoint(corners[i]);
        // The box starts from the first corner; starting from the zeros above would stretch it to
        // the screen's origin.
        if (i == 0) {
            lo = hi = {s.x, s.y};
            continue;
        }
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return PixelRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

GameObject* FindUiObject(Engine& engine, std::string_view name) {
    GameObject* found = nullptr;
    for (GameObject* root : engine.GetScene().Roots()) {
        root->Walk(false, [&](const GameObject& o) {
            if (o.Name() == name && o.GetComponent<RectTransform>())
                found = const_cast<GameObject*>(&o);
            // Returning false ends the walk at the first match, so with duplicate names the
            // earliest in depth-first order wins. The check on found below does the same for the
            // remaining roots.
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

std::optional<Vec2> UiObjectScreenCentre(Engine& engine, std::string_view name) {
    GameObject* o = FindUiObject(engine, name);
    if (!o) return std::nullopt;
    // The dereference relies on FindUiObject returning only objects that have a RectTransform.
    const auto rect = ScreenRectOf(*o->GetComponent<RectTransform>());
    if (!rect) return std::nullopt;
    return Vec2{rect->x + rect->width * 0.5f, rect->y + rect->height * 0.5f};
}

std::optional<UiElementInfo> DescribeUiElement(GameObject& o) {
    const auto* rt = o.GetComponent<RectTransform>();
    if (!rt) return std::nullopt;
    UiElementInfo info;
    info.object = &o;
    info.name = o.Name();
    info.path = o.Path();
    info.kind = KindOf(o);
    // Position is not considered: an object outside the screen or cut off by a mask still counts
    // as visible.
    info.visible = o.ActiveInHierarchy() && CanvasGroup::EffectiveAlpha(o) > 0;
    info.interactable = info.visible && CanvasGroup::EffectiveInteractable(o) &&
                        CanvasGroup::EffectiveBlocksPointer(o) && ControlInteractable(o);
    // With no main camera for a world-space canvas the rectangle is left empty, and the object is
    // still described.
    info.rect = ScreenRectOf(*rt).value_or(PixelRect{});
    if (const auto* field = o.GetComponent<InputField>())
        info.text = field->GetText();
    else if (const auto* label = o.GetComponent<UiText>())
        info.text = text::PlainText(text::ParseRichText(label->GetText()));
    return info;
}

std::vector<UiElementInfo> ListUiElements(Engine& engine) {
    std::vector<UiElementInfo> out;
    // Passing true includes inactive objects, which are then listed with visible false. Objects
    // without a RectTransform drop out because DescribeUiElement returns none.
    engine.GetScene().ForEachObject(true, [&](GameObject& o) {
        if (auto info = DescribeUiElement(o)) out.push_back(std::move(*info));
    });
    return out;
}

}  // namespace engine
