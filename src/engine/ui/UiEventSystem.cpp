/*
 * Turns the frame's touches and mouse into pointer events for UI objects, and lays out active
 * texts in the render hook. Each pointer step first hit-tests all held, new and hovering pointers,
 * storing the receivers as Refs, and only then calls handlers, so handlers act on one picture of
 * the frame. Events then go out in a fixed order: Exit and Enter, Deselect and Down for new
 * presses, Drag, Up and Click for older ones, and a second Exit/Enter pass if a press ended. The
 * presses_ list carries each finger's state from frame to frame, while targets_ is rebuilt by
 * every hit test.
 */
#include "engine/ui/UiEventSystem.h"

#include <fmt/format.h>

#include <algorithm>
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

// Half-open on both axes, so rectangles that share an edge never both contain a point: with x 0
// and width 100, 99.5 is inside and 100 belongs to the neighbour. A rectangle of zero width or
// height contains nothing.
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

// The order of the casts decides for a class that fits several roles: one that is both a graphic
// and a pointer handler counts as GRAPHIC, so its RaycastTarget() decides whether it is hit.
UiRole RoleOf(const Component& c) {
    thread_local ComponentTypeTable roles;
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
                // Returning here drops the object itself as well as its children, since nothing
                // has been pushed yet.
                if (!static_cast<const CanvasGroup*>(comp)->BlocksPointer()) return;  // see-through
                break;
            case CANVAS:
                // worldSpace is this call's own copy, so the change reaches the object and its
                // subtree but not its siblings; a nested canvas overrides the outer one.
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
    // Decided only after all components are seen, because a canvas or group may come after the
    // rectangle in the list.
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

// Walks the draw-ordered list backwards, so the first match is the topmost. A target whose mask
// cuts it off at this point is passed over and the search goes on to those beneath it.
GameObject* UiEventSystem::HitTest(Vec2 screen) const {
    CollectTargets();
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        if (!Contains(it->rect->WorldRect(), screen)) continue;
        const std::optional<PixelRect> clip = RectMask::ClipFor(*it->object);
        if (!clip || Contains(*clip, screen)) return it->object;  // not where a mask cuts it off
    }
    return nullptr;
}

GameObject* UiEventSystem::EventReceiver(GameObject* target) {
    for (GameObject* o = target; o; o = o->Parent())
        if (HasHandler(*o)) return o;
    return target;
}

void UiEventSystem::Send(GameObject* receiver, Handler handler, const char* name,
                         const PointerEventData& data) {
    if (!receiver || receiver->IsDestroyed() || !receiver->ActiveInHierarchy()) return;
    // Handlers may change the object's components; call the ones present now, if still there.
    std::vector<Ref<Component>> handlers;
    // The list is copied as Refs before any call, so a handler that adds or removes components
    // cannot disturb this loop. Each entry is checked again below because an earlier handler may
    // have disabled or destroyed it.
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

// Lists each object once however many pointers are over it; this is what gives two fingers on one
// button a single Enter and a single Exit.
std::vector<GameObject*> UiEventSystem::ObjectsUnderPointers() const {
    std::vector<GameObject*> out;
    const auto add = [&out](GameObject* o) {
        if (o && std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
    };
    for (const Press& p : presses_) add(p.over.Get());
    add(mouseOver_.Get());
    return out;
}

void UiEventSystem::UpdateHovered(const std::vector<GameObject*>& now,
                                  const PointerEventData& data) {
    // under_ is replaced before any handler runs, and the comparison uses the local copy. All
    // Exits go out before the first Enter.
    const std::vector<Ref<GameObject>> before = std::move(under_);
    under_.clear();
    for (GameObject* o : now) under_.emplace_back(o);
    for (const Ref<GameObject>& ref : before)
        if (GameObject* o = ref.Get(); o && std::find(now.begin(), now.end(), o) == now.end())
            Send(o, &PointerHandler::OnPointerExit, "OnPointerExit", data);
    for (GameObject* o : now)
        if (std::none_of(before.begin(), before.end(),
                         [o](const Ref<GameObject>& r) { return r.Get() == o; }))
            Send(o, &PointerHandler::OnPointerEnter, "OnPointerEnter", data);
}

void UiEventSystem::UiPointerEvents(Engine&) {
    const Input& input = engine_.Service<Input>();
    if (input.GetMouseButtonDown() || input.GetMouseButton() ||
        !(input.MousePosition() == lastMouse_))
        mouseSeen_ = true;
    lastMouse_ = input.MousePosition();

    // Each press follows its own finger.
    struct Step {
        Vec2 delta{};
        bool ended = false, cancelled = false;
    };
    // steps[i] belongs to presses_[i]. New presses are appended after this loop, so the indices
    // stay matched: with two held presses and one new finger, steps has 2 entries, presses_ has 3
    // and firstNew is 2.
    std::vector<Step> steps;
    steps.reserve(presses_.size());
    for (Press& p : presses_) {
        Step step;
        if (const Touch* t = input.FindTouch(p.finger)) {
            step.delta = t->position - p.position;
            p.position = t->position;
            step.ended = Over(t->phase);
            step.cancelled = t->phase == TouchPhase::Cancelled;
        } else {
            // The delta stays zero and the last known position is kept, so such a press gets Up
            // but neither Drag nor Click.
            step.ended = step.cancelled = true;  // it vanished without an end (input reset)
        }
        p.over = EventReceiver(HitTest(p.position));
        steps.push_back(step);
    }
    // Every finger that touched down this frame starts a press of its own.
    const std::size_t firstNew = presses_.size();
    for (const Touch& t : input.Touches()) {
        if (t.phase != TouchPhase::Began) continue;
        // A finger that still has a press does not start a second one; its old press must end
        // first.
        if (std::any_of(presses_.begin(), presses_.end(),
                        [&t](const Press& p) { return p.finger == t.fingerId; }))
            continue;
        Press p;
        p.finger = t.fingerId;
        p.position = t.position;
        p.over = EventReceiver(HitTest(t.position));
        presses_.push_back(std::move(p));
    }
    // The mouse hovers while no finger or button is down.
    const bool hovering = mouseSeen_ && input.TouchCount() == 0 && presses_.empty();
    mouseOver_ = hovering ? EventReceiver(HitTest(input.MousePosition())) : nullptr;

    PointerEventData data;
    data.position = presses_.empty() ? input.MousePosition() : presses_.back().position;
    UpdateHovered(ObjectsUnderPointers(), data);

    for (std::size_t i = firstNew; i < presses_.size(); ++i) {
        Press& p = presses_[i];
        GameObject* over = p.over.Get();
        p.pressed = over;
        data = PointerEventData{p.position, {}, over};
        GameObject* before = selected_.Get();
        // Set before Deselect is sent, so a handler that asks for Selected() already sees the new
        // object. A press on nothing stores null and still deselects the former object.
        selected_ = over;
        if (before && before != over) Send(before, &PointerHandler::OnDeselect, "OnDeselect", data);
        Send(over, &PointerHandler::OnPointerDown, "OnPointerDown", data);
    }

    bool anyEnded = false;
    // Covers only presses from earlier frames; one begun this frame gets its first Drag or Up in a
    // later frame. Drag precedes Up, so the movement of the release frame still reaches the
    // pressed object, even when the pointer has left it.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Press& p = presses_[i];
        const Step& step = steps[i];
        data = PointerEventData{p.position, step.delta, p.pressed.Get()};
        if (!(step.delta == Vec2{}))
            Send(p.pressed.Get(), &PointerHandler::OnPointerDrag, "OnPointerDrag", data);
        if (!step.ended) continue;
        anyEnded = true;
        GameObject* released = p.pressed.Get();
        p.pressed.Reset();
        Send(released, &PointerHandler::OnPointerUp, "OnPointerUp", data);
        // A click only when released over the object the press began on (and it is still
        // there after its pointer-up).
        if (!step.cancelled && released && released == p.over.Get() && !released->IsDestroyed() &&
            released->ActiveInHierarchy())
            Send(released, &PointerHandler::OnPointerClick, "OnPointerClick", data);
        // The mouse stays over what it hovers; a lifted finger is nowhere.
        if (p.finger == Input::MOUSE_FINGER_ID) mouseOver_ = p.over;
    }
    // Indices from steps.size() on are this frame's new presses and are always kept. The second
    // hover pass sends Exit for objects that only a lifted finger was over; a released mouse
    // button keeps its object through mouseOver_, so that object gets no Exit.
    if (anyEnded) {
        std::vector<Press> kept;
        for (std::size_t i = 0; i < presses_.size(); ++i)
            if (i >= steps.size() || !steps[i].ended) kept.push_back(std::move(presses_[i]));
        presses_ = std::move(kept);
        UpdateHovered(ObjectsUnderPointers(), data);
    }

    // With several fingers down, the press that began last supplies both values; without any, the
    // hovering mouse supplies the hovered object and nothing is pressed.
    const Press* newest = presses_.empty() ? nullptr : &presses_.back();
    hovered_ = newest ? newest->over : mouseOver_;
    pressed_ = newest ? newest->pressed : Ref<GameObject>();
}

void UiEventSystem::Render(Engine& engine) {
    engine.GetScene().ForEachObject(false, [](GameObject& o) {
        for (const auto& c : o.Components())
            if (c->IsActiveAndEnabled())
                if (const auto* text = ComponentAs<UiText>(c.get())) text->UpdateLayout();
    });
}

}  // namespace engine
