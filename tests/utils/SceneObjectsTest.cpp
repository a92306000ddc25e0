/*
 * Drives the scene object helpers against a real engine scene: the destroyed mark, sprite
 * visibility and particle control. Each test builds its objects, loads the scene, then calls a
 * helper and reads the effect back from the components. The sprite and particle helpers are given
 * a root object and must reach components on its children.
 */
#include "utils/SceneObjects.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace ZUM::Utils;

TEST(SceneObjects, MarkRespawnAndGoneObjects) {
    engine::Engine e;
    engine::GameObject& arrow = e.GetScene().CreateObject("arrow");
    e.GetScene().Load();
    EXPECT_FALSE(SceneObjects::IsDestroyed(&arrow));
    // The mark is carried by the object's name, so giving it a new name through Respawn clears it.
    SceneObjects::MarkAsDestroyed(arrow);
    EXPECT_EQ(arrow.Name(), "destroyed:true");
    EXPECT_TRUE(SceneObjects::IsDestroyed(&arrow));
    SceneObjects::Respawn(arrow, "arrow(Clone)");
    EXPECT_EQ(arrow.Name(), "arrow(Clone)");
    EXPECT_FALSE(SceneObjects::IsDestroyed(&arrow));

    engine::Ref<engine::GameObject> ref(&arrow);
    e.GetScene().Destroy(arrow);
    // No frame runs after Destroy, so the reference must already count as gone at this point.
    EXPECT_TRUE(SceneObjects::IsDestroyed(ref));
    EXPECT_TRUE(SceneObjects::IsDestroyed(nullptr));
}

TEST(SceneObjects, SpritesBelowAnObjectShowAndHideInactiveOnesIncluded) {
    engine::Engine e;
    auto& root = e.GetScene().CreateObject("decor");
    auto& own = root.AddComponent<engine::SpriteRenderer>();
    auto& hiddenChild = e.GetScene().CreateObject("child", &root);
    auto& childSprite = hiddenChild.AddComponent<engine::SpriteRenderer>();
    hiddenChild.SetActive(false);
    // This object lies outside root and shows that hiding stays within the subtree.
    auto& other = e.GetScene().CreateObject("other").AddComponent<engine::SpriteRenderer>();
    e.GetScene().Load();
    SceneObjects::ShowSprites(root, false);
    EXPECT_FALSE(own.Enabled());
    EXPECT_FALSE(childSprite.Enabled());
    EXPECT_TRUE(other.Enabled());
    SceneObjects::ShowSprites(root, true);
    EXPECT_TRUE(own.Enabled());
    EXPECT_TRUE(childSprite.Enabled());
}

TEST(SceneObjects, ParticlesBelowAnObjectRestartAndStop) {
    engine::Engine e;
    auto& root = e.GetScene().CreateObject("burst");
    auto& burst = e.GetScene().CreateObject("child", &root).AddComponent<engine::ParticleBurst>();
    // Automatic play is switched off before Load, so the burst can only be playing because of
    // RestartParticles.
    burst.SetPlayOnActivate(false);
    burst.SetCount(8);
    e.GetScene().Load();
    SceneObjects::RestartParticles(root);
    EXPECT_TRUE(burst.IsPlaying());
    // Particles are counted after one frame has run; stopping must then clear the live ones too.
    e.RunFrame(1.0 / 60);
    EXPECT_GT(burst.AliveCount(), 0u);
    SceneObjects::StopParticles(root);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_EQ(burst.AliveCount(), 0u);
}

}  // namespace
