// Alpha groups: effective alpha, interactable and blocks-pointer up the tree,
// and the alpha every graphic draws with.
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/UiImage.h"

namespace {

using engine::CanvasGroup;

class CanvasGroupTest : public uitest::UiTest {};

TEST_F(CanvasGroupTest, EffectiveValuesCombineEnabledGroupsUpTheTree) {
    auto& outer = Stretched("Outer");
    auto& outerGroup = outer.AddComponent<CanvasGroup>();
    outerGroup.SetAlpha(0.5f);
    auto& inner = Stretched("Inner", &outer);
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    innerGroup.SetAlpha(0.5f);
    innerGroup.SetBlocksPointer(false);
    auto& leaf = Stretched("Leaf", &inner);
    Load();
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.25f);
    EXPECT_FALSE(CanvasGroup::EffectiveBlocksPointer(leaf));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksPointer(outer));
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(leaf));

    innerGroup.SetEnabled(false);  // a disabled group has no effect at all
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksPointer(leaf));

    outerGroup.SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(leaf));
    outerGroup.SetAlpha(7);
    EXPECT_FLOAT_EQ(outerGroup.Alpha(), 1);  // clamped
    outerGroup.SetAlpha(-1);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0);
}

TEST_F(CanvasGroupTest, GraphicsDrawWithTheirGroupsAlpha) {
    auto& panel = Rect("Panel", {0, 0, 200, 300});
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Rect("Half", {0, 0, 200, 300}, &panel).AddComponent<engine::UiImage>();
    Rect("Full", {200, 0, 200, 300}).AddComponent<engine::UiImage>();
    Load();
    Frame();
    const engine::Image shot = Capture();
    // White at alpha 0.5 over the black output, and white at full alpha.
    EXPECT_NEAR(shot.GetPixel(100, 150).r, 128, 2);
    EXPECT_EQ(shot.GetPixel(300, 150).r, 255);
}

}  // namespace
