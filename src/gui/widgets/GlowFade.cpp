/*
 * Enable arms the fade and reads the colour once; OnFrame then changes only the alpha of that
 * stored colour and writes it back until progress reaches 1.
 */
#include "gui/widgets/GlowFade.h"

#include "engine/core/Engine.h"

namespace Gui {

void GlowFade::Enable(bool enable) {
    (void)enable;  // either value starts a fade
    animIsRunning = true;
    color = text.UnderlayColor32();
    step = 0;
}

void GlowFade::OnFrame() {
    if (!animIsRunning) return;
    const float dt = GetEngine().Clock().deltaTime;
    step = duration > 0 ? step + dt / duration : 1.0f;
    if (step >= 1) {
        animIsRunning = false;
        color.a = stopAlpha;
        text.SetUnderlayColor32(color);
        return;
    }
    // At step 0.25 this gives 0.0625 * 2.5 = 0.156, so a fade from 255 to 0 shows 215.
    const float s = step * step * (3 - 2 * step);
    const float value =
        static_cast<float>(startAlpha) + (static_cast<float>(stopAlpha) - startAlpha) * s;
    color.a = static_cast<std::uint8_t>(value);  // truncated to a whole number
    text.SetUnderlayColor32(color);
}

}  // namespace Gui
