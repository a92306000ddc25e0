#include "utils/SceneObjects.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

using namespace ZUM::Utils;

TEST(SceneObjects, MarkRespawnAndGoneObjects) {
    engine::Engine e;
    engine::GameObject& arrow = e.GetScene().CreateObject("arrow");
    e.GetScene().Load();
    EXPECT_FALSE(SceneObjects::IsDestroyed(&arrow));
    SceneObjects::MarkAsDestroyed(arrow);
    EXPECT_EQ(arrow.Name(), "destroyed:true");
    EXPECT_TRUE(SceneObjects::IsDestroyed(&arrow));
    SceneObjects::Respawn(arrow, "arrow(Clone)");
    EXPECT_EQ(arrow.Name(), "arrow(Clone)");
    EXPECT_FALSE(SceneObjects::IsDestroyed(&arrow));

    engine::Ref<engine::GameObject> ref(&arrow);
    e.GetScene().Destroy(arrow);
    EXPECT_TRUE(SceneObjects::IsDestroyed(ref));
    EXPECT_TRUE(SceneObjects::IsDestroyed(nullptr));
}

}  // namespace
