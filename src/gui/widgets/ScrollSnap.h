// ScrollSnap: turns a scroll view into a paged list along one axis. After the
// player lets go, the content glides (each frame min(1, 5 × frame time) of the
// way left, a twelfth at 60 frames a second, landing exactly once within one
// unit) until the element nearest the centre mark sits on its snap position;
// that element is the selected one, and the listener screen is told whenever
// the selection changes. Optionally each element's children grow to full size
// when it is selected and shrink towards their smallest scale otherwise.
//
// Order: add the elements (AddElement, or SetupElements for every child of
// the content), then InitScrollSnap(id) places the content on the selected
// element; nothing moves until the owner sets ScrollEnabled. The per-frame
// step runs in the frame hooks with the scaled frame time.
// Lifetime: the list follows its elements' rectangles; once the first is gone
// the list switches itself off.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "gui/InterfaceRef.h"
#include "gui/widgets/IScrollSnapListener.h"
#include "gui/widgets/ScrollSnapElement.h"

namespace Gui {

enum class SnapDirection : std::int32_t { horizontal = 0, vertical = 1 };

class ScrollSnap : public engine::Component, public engine::PointerHandler {
    VANTLE_COMPONENT(ScrollSnap)
  public:
    // --- template values ---
    InterfaceRef<IScrollSnapListener> listener;
    engine::Ref<engine::RectTransform> contentsPanel;
    engine::Ref<engine::RectTransform> rectCenter;
    /// The scroll view (this object's when not set).
    engine::Ref<engine::ScrollRect> rectPanel;
    SnapDirection snapAxis = SnapDirection::horizontal;
    bool scalingEnabled = true;
    float minScale = 0.1f;
    /// Distance between two neighbouring elements along the axis.
    float forcedContentSize = 0;
    /// Where in the panel the selected element rests, as a fraction of the panel size.
    float positionOffset = 0.5f;
    /// Per-child smallest scales, used in turn (child i takes entry i modulo the count).
    std::vector<float> scaleRules;

    // --- state ---
    float snapPosition = 0;
    float anchorPositionOffset = 0;
    engine::Vec2 rectCenterPosition{};
    float contentSize = 0;
    std::int32_t scrollId = 0;
    bool userInput = false;
    bool userHover = false;

    ScrollSnap() = default;
    ScrollSnap(const ScrollSnap& other);

    std::int32_t SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(std::int32_t index) { selectedIndex = index; }
    bool ScrollEnabled() const { return scrollEnabled; }
    void SetScrollEnabled(bool enabled) { scrollEnabled = enabled; }
    const std::vector<ScrollSnapElement>& Elements() const { return elements; }

    /// Appends an element; each direct child with a rectangle becomes one of its children.
    void AddElement(engine::RectTransform& rectTransform);
    /// Makes every direct child of the content an element (replacing the list), then
    /// InitScrollSnap(scrollSnapId).
    void SetupElements(std::int32_t scrollSnapId);
    /// Places the content on the selected element (nothing without elements or a centre mark).
    void InitScrollSnap(std::int32_t scrollSnapId);
    /// The scroll view moved: its own glide stops; a drag by the player is noted.
    void ScrollRectMoved();

    void OnPointerEnter(const engine::PointerEventData&) override { userHover = true; }
    void OnPointerExit(const engine::PointerEventData&) override { userHover = false; }
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void RemapReferences(engine::ReferenceRemapper& map) override;

  private:
    float Axis(engine::Vec2 v) const { return snapAxis == SnapDirection::horizontal ? v.x : v.y; }
    engine::ScrollRect* Panel();
    void SetContentAxis(float value);
    void ScaleChildren(std::int32_t selected, float frameTime);
    bool PointerHeld() const;

    std::int32_t selectedIndex = 0;
    bool scrollEnabled = false;
    std::vector<ScrollSnapElement> elements;
    engine::ScopedConnection moved_;
};

}  // namespace Gui
