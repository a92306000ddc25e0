/*
 * Runs three frames over an empty scene and expects three counted.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

TEST(Engine, RunsEmptyFrames) {
    engine::Engine e;
    e.GetScene().Load();
    for (int i = 0; i < 3; ++i) e.RunFrame(1.0 / 60);
    EXPECT_EQ(e.Clock().frameCount, 3u);
}
