// Texts as the player sees them: a UI rich text (inline coin, colour runs) and a
// layered label in a shipped style, drawn by the scene renderer with the
// software renderer, compared with a committed picture.
#include <gtest/gtest.h>

#include "content/FontStyles.h"
#include "content/TextApplier.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/InlineSprites.h"
#include "engine/ui/RectTransform.h"
#include "support/GoldenImage.h"

namespace {

engine::text::Bitmap ToBitmap(const engine::Image& shot) {
    engine::text::Bitmap out(shot.Width(), shot.Height());
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) {
            const auto p = shot.GetPixel(x, y);
            std::uint8_t* d = out.At(x, y);
            d[0] = p.r, d[1] = p.g, d[2] = p.b, d[3] = 255;
        }
    return out;
}

TEST(TextScreenshot, RichAndLayeredTextsOnScreen) {
    engine::Engine e;
    e.Service<engine::Screen>().Resize(360, 240);
    e.Service<engine::Resources>().SetRoot(VANTLE_SOURCE_DIR "/assets");
    engine::text::FontLibrary::Of(e).AddSearchFolder(VANTLE_SOURCE_DIR "/assets/fonts");
    engine::text::InlineSprites::Of(e).MapSheet("gc_gui", "sprites/coin");
    auto& scene = e.GetScene();
    auto& cam = scene.CreateObject("Main Camera");
    cam.SetTag(std::string(engine::Camera::kMainCameraTag));
    cam.AddComponent<engine::Camera>().SetBackgroundColor(
        engine::Color::FromBytes(0x47, 0x7B, 0xB9));
    scene.CreateObject("FontStyles").AddComponent<Gui::FontStyles>();

    // A UI label at the top: a rectangle 320 x 90, its centre 60 px below the screen's top centre.
    auto& rich = scene.CreateObject("BonusCoins");
    auto& rt = rich.AddComponent<engine::RectTransform>();
    rt.SetAnchorMin({0.5f, 1});
    rt.SetAnchorMax({0.5f, 1});
    rt.SetAnchoredPosition({0, -60});
    rt.SetSizeDelta({320, 90});
    auto& text = rich.AddComponent<engine::text::TextRenderer>();
    text.SetText(
        "+10 <sprite=\"gc_gui\" index=0>\n<color=yellow>combo</color> <color=#FF8FCF>x6</color>");
    text.SetFontSize(34);
    text.Material().outlineWidth = 0.06f;
    text.Material().outlineColor = engine::Color::FromBytes(20, 26, 46);

    // A layered UI label below the centre: the layers stretch over its rectangle.
    auto& label = scene.CreateObject("TextApplier.Title");
    auto& labelRect = label.AddComponent<engine::RectTransform>();
    labelRect.SetAnchoredPosition({0, -50});
    labelRect.SetSizeDelta({340, 80});
    for (const char* layer : {"Text.OutlineUnderlay", "Text.Outline", "Text.White", "Text.Black"}) {
        auto& o = scene.CreateObject(layer, &label);
        o.AddComponent<engine::RectTransform>().Stretch();
        o.AddComponent<engine::text::TextRenderer>();
    }
    // A world caption (camera size 10: 12 screen pixels a unit) at the bottom.
    auto& caption = scene.CreateObject("caption");
    caption.SetLocalPosition({0, -8.6f});
    auto& captionText = caption.AddComponent<engine::text::TextRenderer>();
    captionText.SetPixelsPerUnit(12);
    captionText.SetFontSize(20);
    captionText.SetText("<color=lime>Mode 3.5</color>  touch to play");
    auto& applier = label.AddComponent<Gui::TextApplier>();
    applier.text = "BEST 128";
    applier.fontSize = 52;
    scene.Load();
    applier.SetStyle("Title");
    e.RunFrame(1.0 / 60);

    std::optional<engine::Image> shot = engine::Graphics::Of(e).CaptureScreen();
    ASSERT_TRUE(shot);
    testing_support::ExpectMatchesGolden(ToBitmap(*shot), "screen_texts");
}

}  // namespace
