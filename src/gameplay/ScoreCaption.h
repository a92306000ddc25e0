// ScoreCaption: a world text that shows the round's score, written each time
// its object is activated (the score picture's caption comes on only for the
// capture, so that is when it is read).
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Gameplay {

class ScoreCaption : public engine::Component {
    VANTLE_COMPONENT(ScoreCaption)
  public:
    std::string format = "{0}";
    void OnActivated() override;
};

}  // namespace Gameplay
