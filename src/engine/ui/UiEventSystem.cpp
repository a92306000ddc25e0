/*
 * Turns the frame's one primary pointer into enter, exit, down, drag, up and click calls on scene
 * objects. In the UI phase it reads a Pointer snapshot, rebuilds the list of hit targets, searches
 * it from the top down and climbs from the hit to an object with a handler. That receiver is
 * compared with the hovered, pressed and selected objects kept from earlier frames to decide which
 * events are due. Handlers may change the scene, so objects and components are checked again
 * before a call.
 */
#include "engine/ui/UiEventSystem.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/core/ComponentKind.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiText.h"

namespace engine {

namespace {

bool Over(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Cancelled;
}

// Half-open on both axes: with x 10 and width 5, a point at 10 is inside and one at 15 is not. Two
// rectangles that share an edge therefore never both contain a point on it.
bool Contains(const PixelRect& r, Vec2 p) {
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

bool HasHandler(const GameObject& o) {
    for (const auto& c : o.Components())
        if (c->IsActiveAndEnabled() && IsComponentKind<PointerHandler>(*c)) return true;
    return false;
}

// What a component is to the hit test; decided once per class.
enum UiRole : std::uint8_t { OTHER, GROUP, CANVAS, LAYOUT, GRAPHIC, HANDLER };

UiRole RoleOf(const Component& c) {
    thread_local ComponentTypeTable roles;
    // The casts run when the table has no entry for the class yet. The first match wins, so a
    // class that fits several roles gets the earliest one.
    return static_cast<UiRole>(roles.Get(c, [](const Component& x) -> std::uint8_t {
        if (dynamic_cast<const CanvasGroup*>(&x)) return GROUP;
        if (dynamic_cast<const Canvas*>(&x)) return CANVAS;
        if (dynamic_cast<const RectTransform*>(&x)) return LAYOUT;
        if (dynamic_cast<const UiGraphic*>(&x)) return GRAPHIC;
        if (dynamic_cast<const PointerHandler*>(&x)) return HANDLER;
        return OTHER;
    }));
}

// Appends the targets of `o`'s subtree in draw order (parents before their children).
void Collect(const GameObject& o, bool worldSpace, std::vector<UiEventSystem::Target>& out) {
    if (o.IsDestroyed() || !o.ActiveInHierarchy()) return;
    const RectTransform* rect = nullptr;
    bool target = false;
    for (const auto& c : o.Components()) {
        const Component* comp = c.get();
        if (!comp->IsActiveAndEnabled()) continue;
        switch (RoleOf(*comp)) {
            case GROUP:
                // Leaves before anything is appended, which drops this object together with its
                // whole subtree.
                if (!static_cast<const CanvasGroup*>(comp)->BlocksPointer()) return;  // see-through
                break;
            case CANVAS:
                // The flag is a by-value parameter, so the nearest canvas decides for its own
                // subtree and siblings keep the value they inherited.
                worldSpace = static_cast<const Canvas*>(comp)->IsWorldSpace();
                break;
            case LAYOUT:
                rect = static_cast<const RectTransform*>(comp);
                break;
            case GRAPHIC:
                if (!target) target = static_cast<const UiGraphic*>(comp)->RaycastTarget();
                break;
            case HANDLER:
                target = true;
                break;
            case OTHER:
                break;
        }
    }
    // Waits until all components are seen, because a group or canvas may come after the graphic in
    // the list and still rule the object out.
    if (rect && target && !worldSpace) out.push_back({const_cast<GameObject*>(&o), rect});
    for (std::size_t i = 0; i < o.ChildCount(); ++i)
        if (const GameObject* child = o.Child(i)) Collect(*child, worldSpace, out);
}

}  // namespace

UiEventSystem::UiEventSystem(Engine& engine) : engine_(engine) {
    engine_.AddModule(*this);
}

UiEventSystem::~UiEventSystem() {
    engine_.RemoveModule(*this);
}

void UiEventSystem::CollectTargets() const {
    targets_.clear();
    for (GameObject* root : engine_.GetScene().Roots()) Collect(*root, false, targets_);
}

GameObject* UiEventSystem::HitTest(Vec2 screen) const {
    CollectTargets();
    // The list is in draw order, so walking it backwards meets the topmost target first. A target
    // whose mask cuts off the point does not end the search; lower ones still get their chance.
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        if (!Contains(it->rect->WorldRect(), screen)) continue;
        const std::optional<PixelRect> clip = RectMask::ClipFor(*it->object);
        if (!clip || Contains(*clip, screen)) return it->object;  // not where a mask cuts it off
    }
    return nullptr;
}

// HasHandler counts enabled handlers only, so a disabled control lets its events climb to an
// ancestor.
GameObject* UiEventSystem::EventReceiver(GameObject* target) {
    for (GameObject* o = target; o; o = o->Parent())
        if (HasHandler(*o)) return o;
    return target;
}

void UiEventSystem::Send(GameObject* receiver, Handler handler, const char* name,
                         const PointerEventData& data) {
    // Callers may pass null, or an object that an earlier handler in the same frame destroyed or
    // switched off; the event is then dropped.
    if (!receiver || receiver->IsDestroyed() || !receiver->ActiveInHierarchy()) return;
    // Handlers may change the object's components; call the ones present now, if still there.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : receiver->Components())
        if (c->IsActiveAndEnabled() && IsComponentKind<PointerHandler>(*c))
            handlers.emplace_back(c.get());
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        auto* h = ComponentAs<PointerHandler>(c);
        CallHook(*c, name, [&] { (h->*handler)(data); });
    }
}

UiEventSystem::Pointer UiEventSystem::ReadPointer() {
    const Input& input = engine_.Service<Input>();
    // Latches once and is not cleared here. lastMouse_ starts at the default position, so a first
    // reading elsewhere already counts as movement.
    if (input.GetMouseButtonDown() || input.GetMouseButton() ||
        !(input.MousePosition() == lastMouse_))
        mouseSeen_ = true;
    lastMouse_ = input.MousePosition();

    Pointer p;
    // While a press lasts only its own finger is followed; other touches are ignored until it
    // ends.
    if (pressing_) {
        p.present = true;
        p.finger = pressFinger_;
        p.touch = pressFinger_ != Input::MOUSE_FINGER_ID;
        if (const Touch* t = input.FindTouch(pressFinger_)) {
            p.position = t->position;
            p.ended = Over(t->phase);
            p.cancelled = t->phase == TouchPhase::Cancelled;
        } else {
            // The touch vanished without an end (input reset): the press is cancelled.
            p.position = lastPosition_;
            p.ended = p.cancelled = true;
        }
        return p;
    }
    // A press starts only in the frame where touch 0 begins. With no press held, a touch in a
    // later phase yields no pointer at all, since the hover case below needs a touch count of
    // zero.
    if (input.TouchCount() > 0 && input.GetTouch(0).phase == TouchPhase::Began) {
        const Touch& t = input.GetTouch(0);
        p.present = true;
        p.position = t.position;
        p.began = true;
        p.finger = t.fingerId;
        p.touch = t.fingerId != Input::MOUSE_FINGER_ID;
        return p;
    }
    if (mouseSeen_ && input.TouchCount() == 0) {
        p.present = true;
        p.position = input.MousePosition();
    }
    return p;
}

void UiEventSystem::UiPointerEvents(Engine&) {
    const Pointer p = ReadPointer();
    PointerEventData data;
    data.position = p.position;
    // Zero on the first frame of a press: lastPosition_ may come from a hover or an earlier touch
    // far away, and the jump would look like a drag.
    data.delta = p.present && !p.began ? p.position - lastPosition_ : Vec2{};
    data.pressed = pressed_.Get();

    GameObject* over = p.present ? EventReceiver(HitTest(p.position)) : nullptr;

    // Enter and exit follow the pointer, pressed or not.
    if (over != hovered_.Get()) {
        GameObject* left = hovered_.Get();
        // Stored before the calls, so a handler that asks Hovered() already gets the new object.
        // Exit goes out before enter.
        hovered_ = over;
        Send(left, &PointerHandler::OnPointerExit, "OnPointerExit", data);
        Send(over, &PointerHandler::OnPointerEnter, "OnPointerEnter", data);
    }

    if (p.began) {
        // The press state is complete before any handler runs. A press on empty space has a null
        // receiver: it clears the selection and the old selected object still gets its OnDeselect.
        pressing_ = true;
        pressFinger_ = p.finger;
        GameObject* before = selected_.Get();
        selected_ = over;
        pressed_ = over;
        // The field was filled from pressed_ before this press was recorded, so it has to be set
        // again.
        data.pressed = over;
        if (before && before != over) Send(before, &PointerHandler::OnDeselect, "OnDeselect", data);
        Send(over, &PointerHandler::OnPointerDown, "OnPointerDown", data);
    } else if (pressing_ && !(data.delta == Vec2{})) {
        // Goes to the object the press began on, even when the pointer has left it, which lets a
        // slider follow a pointer outside its rectangle. Frames without movement send nothing.
        Send(pressed_.Get(), &PointerHandler::OnPointerDrag, "OnPointerDrag", data);
    }

    if (p.ended) {
        pressing_ = false;
        GameObject* released = pressed_.Get();
        // Cleared before OnPointerUp, so Pressed() is already null inside that handler, while
        // data.pressed still carries the object.
        pressed_.Reset();
        Send(released, &PointerHandler::OnPointerUp, "OnPointerUp", data);
        // A click only when released over the object the press began on (and it is still
        // there after its pointer-up).
        if (!p.cancelled && released && released == over && hovered_.Get() == released &&
            !released->IsDestroyed() && released->ActiveInHierarchy())
            Send(released, &PointerHandler::OnPointerClick, "OnPointerClick", data);
        // A released mouse keeps hovering and gets no exit here.
        if (p.touch) {
            // A lifted finger is nowhere.
            GameObject* left = hovered_.Get();
            hovered_.Reset();
            Send(left, &PointerHandler::OnPointerExit, "OnPointerExit", data);
        }
    }
    // Must stay last: the delta above needs the previous frame's position, and ReadPointer falls
    // back on it when the held touch is gone.
    if (p.present) lastPosition_ = p.position;
}

void UiEventSystem::Render(Engine& engine) {
    engine.GetScene().ForEachObject(false, [](GameObject& o) {
        for (const auto& c : o.Components())
            if (c->IsActiveAndEnabled())
                if (const auto* text = ComponentAs<UiText>(c.get())) text->UpdateLayout();
    });
}

}  // namespace engine
