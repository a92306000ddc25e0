// A golden picture of a small settings panel drawn with the software renderer:
// a 9-sliced panel with a title, a pressed 9-sliced button with a label, and a
// slider (track, fill, handle), under a canvas scaled from a 640 x 480
// reference to a 320 x 240 screen, all stepped through the frame loop.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace {

using engine::UiImage;
using engine::UiText;

// Adds to the shared fixture a sprite lookup and a way to pin a rectangle to its parent's centre,
// so the test can give positions and sizes in the canvas's 640 x 480 units.
class UiPanelGolden : public uitest::UiTest {
  protected:
    std::shared_ptr<const engine::Sprite> Sprite(const char* path) {
        return eng.Service<engine::Resources>().LoadSpriteOrPlaceholder(path);
    }
    // Needs an object that already has a RectTransform, such as one from Stretched, whose
    // stretching it replaces. With both anchors on the parent's centre, the size delta is the full
    // size and `at` is the offset between the two centres, y upwards.
    engine::RectTransform& Centred(engine::GameObject& o, engine::Vec2 at, engine::Vec2 size) {
        auto& rt = *o.GetComponent<engine::RectTransform>();
        rt.SetAnchorMin({0.5f, 0.5f});
        rt.SetAnchorMax({0.5f, 0.5f});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetAnchoredPosition(at);
        rt.SetSizeDelta(size);
        return rt;
    }
};

TEST_F(UiPanelGolden, SettingsPanelWithButtonTextAndSlider) {
    eng.Service<engine::Screen>().Resize(320, 240);
    auto& canvas = Stretched("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution({640, 480});
    // Width and height both give a scale of 0.5 here (320 / 640 and 240 / 480), so each canvas
    // unit is half a pixel.
    scaler.SetMatchWidthOrHeight(0);

    Stretched("Background", &canvas)
        .AddComponent<UiImage>()
        .SetSprite(Sprite("sprites/background"));

    auto& panel = Stretched("Panel", &canvas);
    // 520 x 400 units become 260 x 200 pixels, leaving a margin of 30 pixels at the sides and 20
    // above and below.
    Centred(panel, {0, 0}, {520, 400});
    auto& panelImage = panel.AddComponent<UiImage>();
    panelImage.SetSprite(Sprite("sprites/panel"));
    panelImage.SetMode(UiImage::Mode::Sliced);

    auto& title = Stretched("Title", &panel);
    Centred(title, {0, 130}, {400, 70});
    auto& titleText = title.AddComponent<UiText>();
    titleText.SetText("Settings");
    titleText.SetColor(engine::Color::FromBytes(30, 42, 70));
    titleText.SetBestFit(true, 10, 60);

    auto& play = Stretched("Play", &panel);
    // In pixels the button is 150 x 50 around (160, 130): 20 units up is 10 pixels above the
    // screen's centre, which is where the touch lands.
    Centred(play, {0, 20}, {300, 100});
    auto& playImage = play.AddComponent<UiImage>();
    playImage.SetSprite(Sprite("sprites/button_normal"));
    playImage.SetMode(UiImage::Mode::Sliced);
    play.AddComponent<engine::Button>();
    auto& label = Stretched("Label", &play);
    // Lifts only the label's lower edge, by 10 units, so the text's box is 90 high and its middle
    // sits 5 units above the button's.
    label.GetComponent<engine::RectTransform>()->SetOffsetMin({0, 10});
    auto& labelText = label.AddComponent<UiText>();
    labelText.SetText("Play");
    labelText.SetFontSize(40);
    labelText.SetFont("DejaVuSans-Bold.ttf");

    auto& volume = Stretched("Volume", &panel);
    Centred(volume, {0, -110}, {400, 36});
    auto& track = volume.AddComponent<UiImage>();
    track.SetSprite(Sprite("sprites/progress_back"));
    track.SetMode(UiImage::Mode::Sliced);
    auto& fill = Stretched("Fill", &volume);
    auto& fillImage = fill.AddComponent<UiImage>();
    fillImage.SetSprite(Sprite("sprites/progress_fill"));
    fillImage.SetMode(UiImage::Mode::Sliced);
    auto& handle = Stretched("Handle", &volume);
    Centred(handle, {0, 0}, {56, 60});
    handle.AddComponent<UiImage>().SetSprite(Sprite("sprites/button_round_secondary_normal"));
    // Added after the fill and the handle because it is given their RectTransforms.
    auto& slider = volume.AddComponent<engine::Slider>();
    slider.SetFillRect(fill.GetComponent<engine::RectTransform>());
    slider.SetHandleRect(handle.GetComponent<engine::RectTransform>());
    slider.SetValue(0.6f);
    Load();

    // Press the button (screen centre is (160, 120); the button sits 10 pixels above it).
    Down(160, 130);
    // Down has already run the frame that takes the touch. No Up follows, so the finger is still
    // held when the picture is captured.
    Frame();
    // Checked before the picture, so a press that missed stops the test here instead of showing up
    // as differing pixels.
    ASSERT_EQ(play.GetComponent<engine::Button>()->CurrentLook(), engine::Button::Look::Pressed);
    // Up to 40 of the 76,800 pixels may differ by more than 2 in a channel.
    uitest::ExpectMatchesGolden(Capture(), "settings_panel.png", 2, 40);
}

}  // namespace
