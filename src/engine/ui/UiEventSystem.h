// The UI canvas's pointer module: in the frame's UI phase it hit-tests the
// primary pointer (touch 0, which a held mouse button also is; read from the
// frame's engine::Input) against every active UI object with a RectTransform,
// topmost first in draw order (depth-first, later siblings on top), ignoring
// alpha and honouring CanvasGroup blocks-pointer, and sends the events of
// PointerEvents.h. A full-screen object that blocks the pointer (the click
// blocker) swallows everything below it.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Lifetime.h"

namespace engine {

class UiEventSystem : public EngineModule {
  public:
    explicit UiEventSystem(Engine& engine);
    ~UiEventSystem() override;
    void UiPointerEvents(Engine& engine) override;

    /// The topmost object that would receive a pointer event at `screen`, or nullptr.
    GameObject* HitTest(Vec2 screen) const;

  private:
    Engine& engine_;
    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
};

}  // namespace engine
