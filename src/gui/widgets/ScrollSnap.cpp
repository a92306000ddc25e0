/*
 * Keeps a scroll view's content lined up on one of its elements. Set-up collects the elements and
 * works out where the content rests for the selected one. Each frame then picks the element
 * nearest the centre mark, reports a change, scales the children and moves the content, unless a
 * drag is on. The scroll view's movement callback raises the drag flag, and the frame step lowers
 * it when the press ends.
 */
#include "gui/widgets/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace Gui {

// Only settings, references and the selection are copied. The copy starts with no elements,
// scrolling off and no subscription, so it needs its own set-up and SetScrollEnabled before it
// moves.
ScrollSnap::ScrollSnap(const ScrollSnap& other)
    : engine::Component(other),
      listener(other.listener),
      contentsPanel(other.contentsPanel),
      rectCenter(other.rectCenter),
      rectPanel(other.rectPanel),
      snapAxis(other.snapAxis),
      scalingEnabled(other.scalingEnabled),
      minScale(other.minScale),
      forcedContentSize(other.forcedContentSize),
      positionOffset(other.positionOffset),
      scaleRules(other.scaleRules),
      selectedIndex(other.selectedIndex) {}

void ScrollSnap::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(contentsPanel);
    map.Remap(rectCenter);
    map.Remap(rectPanel);
}

engine::ScrollRect* ScrollSnap::Panel() {
    if (!rectPanel) rectPanel = Object().GetComponent<engine::ScrollRect>();
    return rectPanel.Get();
}

void ScrollSnap::OnActivated() {
    if (engine::ScrollRect* panel = Panel())
        moved_ = panel->OnValueChanged().Add(engine::Callback<engine::Vec2>::Owned(
            *this, [this](engine::Vec2) { ScrollRectMoved(); }));
}

void ScrollSnap::OnDeactivated() {
    moved_.Disconnect();
    // Cleared so that a drag or hover from before the switch-off is not taken for a current one
    // after the next activation.
    userInput = false;
    userHover = false;
}

bool ScrollSnap::PointerHeld() const {
    return GetEngine().Service<engine::Input>().PointerHeld();
}

// --- set-up ---------------------------------------------------------------------------------

void ScrollSnap::AddElement(engine::RectTransform& rectTransform) {
    ScrollSnapElement element(&rectTransform, minScale);
    const engine::GameObject& object = rectTransform.Object();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        engine::GameObject* child = object.Child(i);
        if (!child) continue;
        auto* rect = child->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        // The index i also counts children skipped for having no rectangle, so a rule belongs to a
        // child's place in the hierarchy. With rules 0.5 and 0.8, child 2 takes 0.5 again.
        const float childMin = scaleRules.empty() ? minScale : scaleRules[i % scaleRules.size()];
        element.children.emplace_back(rect, childMin);
    }
    elements.push_back(std::move(element));
}

void ScrollSnap::SetupElements(std::int32_t scrollSnapId) {
    elements.clear();
    if (engine::RectTransform* content = contentsPanel.Get()) {
        const engine::GameObject& object = content->Object();
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            if (engine::GameObject* child = object.Child(i))
                if (auto* rect = child->GetComponent<engine::RectTransform>()) AddElement(*rect);
    }
    InitScrollSnap(scrollSnapId);
}

void ScrollSnap::InitScrollSnap(std::int32_t scrollSnapId) {
    if (elements.empty() || !rectCenter) return;
    scrollId = scrollSnapId;
    // The centre mark is read once here and the frame step compares against this stored point, so
    // a mark that moves later needs another InitScrollSnap.
    rectCenterPosition = rectCenter->WorldPivot();
    const float signedSize =
        snapAxis == SnapDirection::vertical ? -forcedContentSize : forcedContentSize;
    contentSize = std::nearbyint(signedSize);  // the default rounding: halves to the even neighbour
    float panelSize = 0;
    if (engine::ScrollRect* panel = Panel())
        if (auto* rect = panel->Object().GetComponent<engine::RectTransform>())
            panelSize = Axis({rect->Rect().width, rect->Rect().height});
    anchorPositionOffset = -contentSize / 2 + positionOffset * panelSize;
    // With size 200, a panel 600 wide and offset 0.5, a horizontal list gets -100 + 300 = 200 as
    // its anchor, and element 2 rests at 200 - 400 = -200. In a vertical list the size is
    // negative, so a higher index raises the position instead.
    snapPosition = anchorPositionOffset - contentSize * static_cast<float>(selectedIndex);
    SetContentAxis(snapPosition);
    userInput = false;
}

void ScrollSnap::SetContentAxis(float value) {
    engine::RectTransform* content = contentsPanel.Get();
    if (!content) return;
    engine::Vec2 p = content->AnchoredPosition();
    if (snapAxis == SnapDirection::horizontal)
        p.x = value;
    else
        p.y = value;
    content->SetAnchoredPosition(p);
}

void ScrollSnap::ScrollRectMoved() {
    if (engine::ScrollRect* panel = Panel()) panel->StopMovement();
    // Once set, the flag stays until the press ends, so a drag that leaves the list's area still
    // counts as one.
    if (!userInput) userInput = PointerHeld() && userHover;
}

// --- per frame ------------------------------------------------------------------------------

void ScrollSnap::OnFrame() {
    if (!scrollEnabled) return;
    if (!elements.empty() && !elements.front().rectTransform) {
        scrollEnabled = false;
        return;
    }
    const float frameTime = GetEngine().Clock().deltaTime;

    // 1. The element nearest the centre mark (ties keep the earlier choice).
    std::int32_t nearest = selectedIndex;
    // The search starts from the current selection's distance, so another element must be strictly
    // nearer to replace it. If the index is out of range or its rectangle is gone, best stays
    // infinite and the nearest remaining element wins.
    float best = INFINITY;
    if (selectedIndex >= 0 && static_cast<std::size_t>(selectedIndex) < elements.size())
        if (engine::RectTransform* rect = elements[selectedIndex].rectTransform.Get())
            best = std::abs(Axis(rectCenterPosition) - Axis(rect->WorldPivot()));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        engine::RectTransform* rect = elements[i].rectTransform.Get();
        if (!rect) continue;
        const float distance = std::abs(Axis(rectCenterPosition) - Axis(rect->WorldPivot()));
        if (distance < best) {
            best = distance;
            nearest = static_cast<std::int32_t>(i);
        }
    }
    if (nearest != selectedIndex) {
        selectedIndex = nearest;
        if (IScrollSnapListener* screen = listener.Get())
            screen->OnScrollElementChanged(scrollId, selectedIndex);
        // Worked out after the listener call, so an index the listener sets through
        // SetSelectedIndex is the one used. This also runs during a drag, so the glide after
        // release heads for the latest selection.
        snapPosition = anchorPositionOffset - contentSize * static_cast<float>(selectedIndex);
    }

    // 2. The drag ends with the press.
    if (userInput && !PointerHeld()) userInput = false;

    // 3. Children follow the selection.
    ScaleChildren(selectedIndex, frameTime);

    // 4. Glide towards the snap position.
    if (userInput) return;
    engine::RectTransform* content = contentsPanel.Get();
    if (!content) return;
    // At 0.02 s per frame and 100 units away, the content moves 10 units, then 9, and so on. The
    // cap of 1 prevents overshoot on frames longer than 0.2 s.
    const float p = Axis(content->AnchoredPosition());
    if (std::abs(p - snapPosition) >= 1)
        SetContentAxis(p + (snapPosition - p) * std::min(1.0f, frameTime * 5));
    else
        SetContentAxis(snapPosition);
}

void ScrollSnap::ScaleChildren(std::int32_t selected, float frameTime) {
    if (!scalingEnabled) return;
    const float d = frameTime * 5;
    for (std::size_t k = 0; k < elements.size(); ++k) {
        for (ScrollSnapElement& child : elements[k].children) {
            engine::RectTransform* rect = child.rectTransform.Get();
            if (!rect) continue;
            engine::GameObject& o = rect->Object();
            const engine::Vec3 v = o.LocalScale();
            float direction = 0;
            // The x scale alone decides the direction for all three axes. At its limit the
            // direction is 0 and the child is left untouched.
            if (static_cast<std::int32_t>(k) == selected) {
                if (v.x < 1) direction = 1;
            } else if (v.x > child.minScale) {
                direction = -1;
            }
            if (direction == 0) continue;
            const engine::Vec3 base = child.scaleDeltaStep;
            // The step is a blend from the base step towards the current scale. With minScale 0.1
            // the base is 0.045, so at scale 0.5 and d = 0.1 the step is 0.045 + 0.455 * 0.1 =
            // 0.0905. At frame time 0 it is still the base step.
            const engine::Vec3 step = base + (v - base) * std::clamp(d, 0.0f, 1.0f);
            const auto limit = [&](float x) { return std::clamp(x, child.minScale, 1.0f); };
            const engine::Vec3 next = v + step * direction;
            o.SetLocalScale({limit(next.x), limit(next.y), limit(next.z)});
        }
    }
}

}  // namespace Gui
