// Something drawn with one tint colour (sprites, texts, UI images). Colour
// fades and effects work on any component that implements it.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Colored {
  public:
    virtual ~Colored() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

}  // namespace engine
