// ITextGlowEffects: a glow effect on a text that can be switched (GlowBlinker
// pulses while enabled; GlowFade fades once each time it is enabled).
#pragma once

namespace Gui {

class ITextGlowEffects {
  public:
    virtual ~ITextGlowEffects() = default;
    virtual void Enable(bool enable) = 0;
};

}  // namespace Gui
