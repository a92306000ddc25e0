// Saves the engine's preferences store when the application goes to the
// background or loses focus, the moments after which a phone may end the
// process without warning. Put one on a scene object that lives for the whole
// run (the app's main object); more than one only saves twice.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class PrefsFlusher : public Component {
    VANTLE_COMPONENT(PrefsFlusher)
  public:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace engine
