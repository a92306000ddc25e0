/*
 * Changes an object's colour over several frames. Both public functions hand over to the Fade
 * routine, which finds its target once, derives a constant rate from the starting colour, and then
 * advances a running colour each frame until the time is up.
 */
#include "utils/UsefulMethods.h"

#include "engine/core/Colored.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace ZUM::Utils::UsefulMethods {

namespace {

// The component that carries the colour, and its Colored face. `colored` is only
// used while `holder` is alive (both are the same component).
struct FadeTarget {
    engine::Ref<engine::Component> holder;
    engine::Colored* colored = nullptr;
};

// Prefers the given component, then takes the first live match in the object's component order. An
// empty holder tells the caller that nothing can be coloured.
FadeTarget FindColored(engine::Component& component) {
    if (auto* c = dynamic_cast<engine::Colored*>(&component)) return {&component, c};
    for (const auto& other : component.Object().Components())
        if (!other->IsDestroyed())
            if (auto* c = dynamic_cast<engine::Colored*>(other.get())) return {other.get(), c};
    return {};
}

enum class Channels { AlphaOnly, All };

// The component is taken as a Ref by value because the coroutine keeps its parameters across
// frames, and a plain reference could dangle.
engine::Routine Fade(engine::Ref<engine::Component> component, engine::Color toColor,
                     float duration, Channels channels) {
    if (!component) co_return;
    FadeTarget target = FindColored(*component);
    if (!target.holder) {
        engine::log::Error("UsefulMethods: no coloured component (sprite or text) on '{}' to fade",
                           component->Object().Name());
        co_return;
    }
    const engine::Color start = target.colored->GetColor();
    const engine::Color goal =
        channels == Channels::AlphaOnly ? GetColorWithDifferentAlpha(start, toColor.a) : toColor;
    if (duration <= 0) {
        // A zero-length fade would divide by zero; it simply lands on its goal.
        target.colored->SetColor(goal);
        co_return;
    }
    // Change per second for each channel: alpha going from 1 to 0 in 0.5 s gives -2, so a 0.02 s
    // frame takes off 0.04.
    const engine::Color rate = (goal - start) * (1.0f / duration);
    engine::Color colour = start;
    float elapsed = 0;
    while (elapsed <= duration) {
        // Tested again after each wait, since the target may have been destroyed between frames
        // and the raw colored pointer would then dangle.
        if (!target.holder) co_return;
        const float dt = target.holder->GetEngine().Clock().deltaTime;
        colour = colour + rate * dt;
        target.colored->SetColor(colour);
        elapsed += dt;
        co_await engine::NextFrame{};
    }
}

}  // namespace

engine::Routine ChangeAlphaGradually(engine::Component& component, engine::Color toColor,
                                     float secondsOfChanging) {
    (void)secondsOfChanging;  // alpha fades always take ALPHA_FADE_SECONDS
    return Fade(component, toColor, ALPHA_FADE_SECONDS, Channels::AlphaOnly);
}

engine::Routine ChangeColorGradually(engine::Component& component, engine::Color toColor,
                                     float secondsOfChanging) {
    return Fade(component, toColor, secondsOfChanging, Channels::All);
}

}  // namespace ZUM::Utils::UsefulMethods
