// Per-engine services: made on first use, kept until the engine ends, and safe
// to ask for from another service's destructor while the engine ends.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

struct Counter {
    int value = 0;
};

/// A service that, like a module unlinking itself, asks for another service when it goes.
struct AsksOnTheWayOut {
    engine::Engine* engine = nullptr;
    int* seen = nullptr;
    ~AsksOnTheWayOut() {
        if (engine && seen) *seen = ++engine->Service<Counter>().value;
    }
};

TEST(EngineServices, AServiceIsMadeOnceAndSharedUntilTheEngineEnds) {
    engine::Engine e;
    e.Service<Counter>().value = 3;
    EXPECT_EQ(e.Service<Counter>().value, 3);
}

TEST(EngineServices, AServiceMayAskForAnotherWhileTheEngineEnds) {
    int seen = 0;
    {
        engine::Engine e;
        // Many services, so the one asking is destroyed amid the others whatever the map's order.
        for (int i = 0; i < 20; ++i) e.Service<Counter>().value += 1;
        auto& asking = e.Service<AsksOnTheWayOut>();
        asking.engine = &e;
        asking.seen = &seen;
    }
    EXPECT_GE(seen, 1);
}

}  // namespace
