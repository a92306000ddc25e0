// BelkaColor: in a mode-3 round the beam fades to opaque black over
// secondsToDisappear seconds, once (startedChanging, one per engine, cleared
// by the reset); stopColorChanging (sent by name) stops the fade.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Gameplay {

class BelkaColor : public engine::Component {
    VANTLE_COMPONENT(BelkaColor)
  public:
    float secondsToDisappear = 10;  // seconds
    static bool& startedChanging();

    void stopColorChanging();
    bool OnMessage(std::string_view method) override;
    void OnFrame() override;

  private:
    engine::RoutineHandle colorRoutine_;
};

}  // namespace Gameplay
