/*
 * Checks how the sprite and colour swappers repaint an image when a button changes state. Each
 * swapper holds one row of four values per type, and SwitchType picks the row. The fixture builds
 * a button object with a child icon but does not load the scene: the tests fill in the swapper's
 * fields first, because loading already applies the normal look.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "gui/buttons/ZumButton.h"
#include "gui/buttons/ZumImageColorSwapper.h"
#include "gui/buttons/ZumSpriteSwapper.h"
#include "support/HookRecorder.h"

namespace {

// The sprite carries nothing but a name, which is enough for the tests to tell which one is shown.
std::shared_ptr<const engine::Sprite> Named(const char* name) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    return s;
}

class SwapperTest : public testing_support::EngineTest {
  protected:
    engine::GameObject& object = scene.CreateObject("ZumButton.Tab");
    engine::GameObject& icon = scene.CreateObject("Icon", &object);
    engine::UiImage& image = icon.AddComponent<engine::UiImage>();

    SwapperTest() {
        object.AddComponent<engine::RectTransform>();
        icon.AddComponent<engine::RectTransform>();
    }
    // No sprite reads as "", so a missing image fails a comparison instead of dereferencing null.
    std::string Shown() const { return image.GetSprite() ? image.GetSprite()->name : ""; }
};

TEST_F(SwapperTest, SpritesFollowTheStateAndATypeSwitchShowsAtOnce) {
    auto& swapper = object.AddComponent<Gui::ZumSpriteSwapper>();
    swapper.spriteContainer = &icon;
    // A row is ordered normal, pressed, selected, locked. Each row has one gap, selected in the
    // first and locked in the second, to reach the fallback.
    swapper.sprites = {{Named("a"), Named("a_pressed"), nullptr, Named("a_locked")},
                       {Named("b"), Named("b_pressed"), Named("b_selected"), nullptr}};
    auto& button = object.AddComponent<Gui::ZumButton>();
    scene.Load();
    EXPECT_EQ(Shown(), "a");
    button.OnPointerDown({});
    EXPECT_EQ(Shown(), "a_pressed");
    swapper.SwitchType(1);
    EXPECT_EQ(Shown(), "b_pressed") << "the recorded state with the new type, at once";
    button.OnPointerUp({});
    button.ApplyLockedState(nullptr);
    EXPECT_EQ(Shown(), "b") << "a missing sprite falls back to the normal one";
    swapper.SwitchType(0);
    // Type 0 has no selected sprite, so the normal one of the same row is shown.
    button.ApplySelectedState(true);
    EXPECT_EQ(Shown(), "a");
}

// Two warnings are expected: loading applies the normal look, and the pressed call warns as well
// although its own sprite exists. Without a normal sprite the row is not used at all, and the
// image keeps what it had.
TEST_F(SwapperTest, AMissingNormalSpriteWarnsAndChangesNothing) {
    image.SetSprite(Named("before"));
    auto& swapper = object.AddComponent<Gui::ZumSpriteSwapper>();
    swapper.spriteContainer = &icon;
    swapper.sprites = {{nullptr, Named("pressed"), nullptr, nullptr}};
    engine::LogCapture log;
    scene.Load();
    swapper.ApplyPressedState();
    EXPECT_EQ(
        log.Count(engine::LogLevel::Warning, "ZumSpriteSwapper - NormalState doesn't exists!"), 2);
    EXPECT_EQ(Shown(), "before");
}

// Unlike the sprite swapper, SwitchType only records the new row here. The image stays grey from
// row 0 until the release applies the normal colour of row 1, red.
TEST_F(SwapperTest, ColoursFollowTheStateAndATypeSwitchWaitsForTheNextChange) {
    const engine::Color white{1, 1, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1}, red{1, 0, 0, 1},
        darkRed{0.5f, 0, 0, 1};
    auto& swapper = object.AddComponent<Gui::ZumImageColorSwapper>();
    swapper.spriteContainer = &icon;
    swapper.colors = {{white, grey, white, grey}, {red, darkRed, red, darkRed}};
    auto& button = object.AddComponent<Gui::ZumButton>();
    scene.Load();
    EXPECT_EQ(image.GetColor(), white);
    button.OnPointerDown({});
    EXPECT_EQ(image.GetColor(), grey);
    swapper.SwitchType(1);
    EXPECT_EQ(image.GetColor(), grey);
    button.OnPointerUp({});
    EXPECT_EQ(image.GetColor(), red);
}

// With spriteContainer left unset the swapper paints its own object's image, and the child icon
// keeps its white.
TEST_F(SwapperTest, ASwapperWithoutAContainerUsesTheImageOfItsOwnObject) {
    auto& own = object.AddComponent<engine::UiImage>();
    auto& swapper = object.AddComponent<Gui::ZumImageColorSwapper>();
    swapper.colors = {{{0, 1, 0, 1}, {}, {}, {}}};
    scene.Load();
    EXPECT_EQ(own.GetColor(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(image.GetColor(), (engine::Color{1, 1, 1, 1}));
}

}  // namespace
