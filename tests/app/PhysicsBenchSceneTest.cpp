// The physics benchmark's scenes do real work (arrows strike the beam in both)
// and the report prints its figures and refuses bad arguments.
#include <gtest/gtest.h>

#include "app/PhysicsBenchScene.h"

TEST(PhysicsBenchScene, BothScenesStrikeArrows) {
    app::RawArrowScene raw(10, 7);
    for (int i = 0; i < 600; ++i) raw.Step();
    app::EngineArrowScene viaEngine(10, 7);
    for (int i = 0; i < 600; ++i) viaEngine.Step();
    EXPECT_GT(raw.Hits(), 10u);
    EXPECT_GT(viaEngine.Hits(), 10u);
    EXPECT_GT(viaEngine.LastModuleSeconds(), 0.0);
}

TEST(PhysicsBenchScene, ReportPrintsFiguresAndRefusesBadArguments) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(app::RunPhysicsBench(5, 20, 3), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("physics bench: 5 arrows, 20 frames"), std::string::npos) << out;
    EXPECT_NE(out.find("raw Box2D step"), std::string::npos) << out;
    EXPECT_NE(out.find("ratio engine frame / raw step: mean "), std::string::npos) << out;

    testing::internal::CaptureStderr();
    EXPECT_EQ(app::RunPhysicsBench(0, 20, 3), 2);
    EXPECT_EQ(app::RunPhysicsBench(5, 0, 3), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("bench-physics:"), std::string::npos);
}
