// HoldItText: the main menu's "hold it" hint, and the start of a round. The
// frame after the beam is grabbed on an unlocked mode the hint fades out and,
// on the main menu screen, the round begins (Gm.mode "GAME", "ev_level_start",
// state Gameplay). isChangingColor (one per engine) holds for the whole round;
// reload (sent by name) clears it and fades the hint back in.
#pragma once

#include "engine/core/Component.h"

namespace Gameplay {

class HoldItText : public engine::Component {
    VANTLE_COMPONENT(HoldItText)
  public:
    static bool& isChangingColor();

    void reload();
    bool OnMessage(std::string_view method) override;
    void OnFrame() override;
};

}  // namespace Gameplay
