// The UI canvas's pointer module: in the frame's UI phase it hit-tests every
// pointer (each finger by its id, and the mouse, whose held button is a touch
// too; read from the frame's engine::Input) and sends the events of
// PointerEvents.h. Each press belongs to the finger that made it: it follows
// that finger alone and ends when that finger lifts, so a finger resting
// anywhere (a thumb holding the phone) blocks no tap of another.
//
// Hit targets are the active objects with a RectTransform that carry an
// enabled UiGraphic whose RaycastTarget() is set (whatever its alpha: an
// alpha-0 image still catches the pointer) or an enabled pointer-handling
// component. Plain layout rectangles (containers) are not targets, so an empty
// full-screen container never swallows the pointer. The topmost target under
// the point wins, in draw order (depth-first over the scene, later siblings
// and children on top). A subtree under an enabled CanvasGroup that does not
// block the pointer is skipped (transparent); world-space canvases take no
// part. Rectangles are tested as laid out (a turned image is tested unturned),
// and only inside the masks above them (RectMask).
// The events go to the hit object, or to the nearest ancestor with a
// pointer handler (bubbling); a target without any handler still swallows the
// pointer (a full-screen click blocker with a transparent image).
//
// Without a held pointer the mouse hovers (Enter/Exit) once the mouse has been
// seen moving; a touch exists only while it is held. An object under several
// pointers gets one Enter when the first comes and one Exit when the last goes. In the frame's
// layout phase the module also lays out every active UiText, so best-fit sizes are final before the
// end-of-frame routines even when nothing renders (headless).
//
// Lifetime: constructing it adds it to the engine's modules and destroying it
// removes it again, so it must not outlive the engine.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class UiEventSystem : public EngineModule {
  public:
    explicit UiEventSystem(Engine& engine);
    ~UiEventSystem() override;
    UiEventSystem(const UiEventSystem&) = delete;
    UiEventSystem& operator=(const UiEventSystem&) = delete;

    void UiPointerEvents(Engine& engine) override;
    /// The layout phase: lays out every active UiText (see the header).
    void Render(Engine& engine) override;

    /// The topmost target at `screen`, or nullptr.
    GameObject* HitTest(Vec2 screen) const;
    /// The object that receives the events of a hit on `target` (itself or the nearest
    /// ancestor with a pointer handler; `target` itself when none has one).
    static GameObject* EventReceiver(GameObject* target);

    /// The receiver the newest pointer is over now, the one its press holds, and the one
    /// pressed last.
    GameObject* Hovered() const { return hovered_.Get(); }
    GameObject* Pressed() const { return pressed_.Get(); }
    GameObject* Selected() const { return selected_.Get(); }

    struct Target {
        GameObject* object;
        const RectTransform* rect;
    };

  private:
    /// One finger's (or the held mouse button's) press, from its beginning to its end.
    struct Press {
        int finger = 0;
        Ref<GameObject> pressed;  // what the press began on (may be none)
        Ref<GameObject> over;     // what the finger is over now
        Vec2 position{};
    };
    using Handler = void (PointerHandler::*)(const PointerEventData&);
    static void Send(GameObject* receiver, Handler handler, const char* name,
                     const PointerEventData& data);
    void CollectTargets() const;
    /// Sends Exit and Enter for the change from the objects under pointers before to now.
    void UpdateHovered(const std::vector<GameObject*>& now, const PointerEventData& data);
    std::vector<GameObject*> ObjectsUnderPointers() const;

    Engine& engine_;
    std::vector<Press> presses_;          // in the order they began
    std::vector<Ref<GameObject>> under_;  // every object some pointer is over
    Ref<GameObject> mouseOver_;           // what the hovering mouse is over (no press)
    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
    Ref<GameObject> selected_;
    bool mouseSeen_ = false;
    Vec2 lastMouse_{};
    mutable std::vector<Target> targets_;  // scratch of HitTest, bottom first
};

}  // namespace engine
