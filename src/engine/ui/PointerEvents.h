// Pointer events of the UI canvas, delivered by the UiEventSystem module in
// the frame's UI phase to components of the hit object that implement
// PointerHandler (and, like the platform's bubbling, to the nearest ancestor
// with a handler when the hit object has none).
//
// Order for a press and release on one object: Enter (when the pointer comes
// over it), Down, Up, then Click — Up always arrives before Click, and Click is
// delivered only when the pointer is released over the object that was pressed.
// Leaving a pressed object sends Exit; coming back sends Enter again. While the
// pointer is held after a press, Drag goes to the pressed object each frame the
// pointer moved. A press that begins on another object (or on nothing) sends
// Deselect to the object pressed before it (an input field ends its edit).
// Only the primary pointer (touch 0, which a held mouse button also is) drives
// these; a touch leaves (Exit) when it is lifted, the mouse stays over what it
// hovers.
//
// Handlers run inside the UI phase; they may activate, deactivate or destroy
// objects (the event system re-checks its targets after every call). Do not
// keep the `pressed` pointer beyond the call.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    Vec2 position;                  // screen pixels, origin bottom left, y up
    Vec2 delta;                     // movement since the previous frame (drag), pixels
    GameObject* pressed = nullptr;  // the object the press began on, if any
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerDrag(const PointerEventData&) {}
    virtual void OnDeselect(const PointerEventData&) {}
};

}  // namespace engine
