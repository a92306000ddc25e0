// Gameplay's "static" values (the round's score, the beam's flags, the mode
// locks, ...) live once per engine: each run, and each test, starts from the
// defaults, while code reads them as the class-wide values they are.
// With no engine running (plain unit tests of the rules) one shared fallback
// holds them.
#pragma once

#include "engine/core/Engine.h"

namespace Gameplay {

template <class T>
T& PerEngine() {
    if (engine::Engine* e = engine::Engine::Current()) return e->Service<T>();
    static T fallback;
    return fallback;
}

}  // namespace Gameplay
