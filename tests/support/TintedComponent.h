// Test components for anything that works on colours: one that is drawn with a
// tint (engine::Colored) and a plain one that can host routines beside it.
#pragma once

#include "engine/core/Colored.h"
#include "engine/core/Component.h"

namespace testing_support {

class TintedComponent : public engine::Component, public engine::Colored {
    VANTLE_COMPONENT(TintedComponent)
  public:
    engine::Color GetColor() const override { return color; }
    void SetColor(engine::Color c) override {
        color = c;
        ++writes;
    }
    engine::Color color{1, 1, 1, 1};
    int writes = 0;
};

class PlainComponent : public engine::Component {
    VANTLE_COMPONENT(PlainComponent)
};

}  // namespace testing_support
