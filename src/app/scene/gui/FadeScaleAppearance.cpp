/*
 * Fades and scales a target from one progress value: Trigger starts a coroutine that feeds elapsed
 * unscaled time into Apply each frame.
 */
#include "app/scene/gui/FadeScaleAppearance.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace app::ui {

void FadeScaleAppearance::Apply(float t) {
    engine::GameObject* o = target.Get();
    if (!o) return;
    const float u = std::clamp(t, 0.0f, 1.0f);
    // Eases both ends: u = 0.25 gives about 0.16, 0.5 gives 0.5.
    const float s = u * u * (3 - 2 * u);
    const float shown = entering ? s : 1 - s;  // 0 hidden .. 1 shown
    auto* group = o->GetComponent<engine::CanvasGroup>();
    if (!group) group = &o->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(shown);
    const float scale = fromScale + (1 - fromScale) * shown;
    o->SetLocalScale({scale, scale, 1});
}

void FadeScaleAppearance::Prepare() {
    Apply(0);
}

void FadeScaleAppearance::Trigger() {
    // Stops the earlier tween first, or two would write the same target.
    engine::Component::StopRoutine(running_);
    Apply(0);
    // When inactive, jumps straight to the end state.
    if (IsActiveAndEnabled())
        running_ = StartRoutine(Tween());
    else
        Apply(1);
}

engine::Routine FadeScaleAppearance::Tween() {
    const engine::TimeState& clock = GetEngine().Clock();
    const double start = clock.unscaledTime;
    for (;;) {
        // A zero length counts as finished, avoiding a division by zero.
        const float t = length > 0 ? static_cast<float>((clock.unscaledTime - start) / length) : 1;
        Apply(t);
        if (t >= 1) break;
        co_await engine::NextFrame{};
    }
}

}  // namespace app::ui
