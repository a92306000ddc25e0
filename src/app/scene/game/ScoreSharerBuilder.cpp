// "ScoreSharer": the score picture. A world object, inactive until the lose
// popup's share button turns it on for one capture; it holds the sharing
// camera (disabled: it draws only when the capture renders it, into its own
// 9:16 render target, the playfield's whole view) and the picture's captions,
// which exist only while the capture runs, on a layer the main camera leaves out.
#include "app/scene/game/GameGui.h"
#include "app/scene/game/Playfield.h"
#include "content/L10n.h"
#include "content/LocalizedWorldText.h"
#include "engine/render/Camera.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/ScoreCaption.h"
#include "gameplay/ScoreSharer.h"

namespace app::game {

namespace {
// Scene values (pixels of the picture; world units).
constexpr int PICTURE_WIDTH = 720;
constexpr int PICTURE_HEIGHT = 1280;
constexpr engine::Color PICTURE_CLEAR{0.12f, 0.14f, 0.22f, 1};
constexpr float TITLE_Y = 4.0f;
constexpr float SCORE_Y = 3.05f;
constexpr float FOOTER_Y = -4.3f;
constexpr float TITLE_PIXELS = 110;
constexpr float SCORE_PIXELS = 150;
constexpr float FOOTER_PIXELS = 44;
constexpr float CAPTION_BOX_WIDTH = 1000;  // text pixels

void Caption(engine::GameObject& parent, const char* name, std::string text, float y, float pixels,
             bool score) {
    engine::GameObject& o = parent.GetScene().CreateObject(name, &parent);
    o.SetLocalPosition({0, y, 0});
    // A rectangle of text pixels, scaled down to world units.
    o.SetLocalScale({1 / ART_PIXELS_PER_UNIT, 1 / ART_PIXELS_PER_UNIT, 1});
    o.AddComponent<engine::RectTransform>().SetSizeDelta({CAPTION_BOX_WIDTH, pixels * 1.4f});
    auto& t = o.AddComponent<engine::text::TextRenderer>();
    t.SetText(std::move(text));
    t.SetFace("DejaVuSans-Bold.ttf");
    t.SetFontSize(pixels);
    t.SetPixelsPerUnit(ART_PIXELS_PER_UNIT);
    t.Material().underlayColor = {0, 0, 0, 0.45f};
    t.Material().underlayOffset = {0.03f, -0.05f};
    if (score) o.AddComponent<Gameplay::ScoreCaption>();
    if (std::string key = t.Text(); Language::L10n::IsTranslationText(key))
        o.AddComponent<Gui::LocalizedWorldText>().key = std::move(key);
}
}  // namespace

engine::GameObject& BuildScoreSharer(engine::Engine& engine) {
    engine::Scene& scene = engine.GetScene();
    engine::GameObject& o = scene.CreateObject("ScoreSharer");
    // The captions draw in the world, on a layer only the sharing camera shows.
    auto& canvas = o.AddComponent<engine::Canvas>();
    canvas.SetMode(engine::Canvas::RenderMode::WorldSpace);
    canvas.SetLayer(SCORE_PICTURE_LAYER);
    engine::GameObject& cameraObject = scene.CreateObject("SharingCamera", &o);
    cameraObject.SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(PLAYFIELD_HALF_HEIGHT);
    camera.SetBackgroundColor(PICTURE_CLEAR);
    camera.SetTargetTexture(engine::RenderTarget::Create(PICTURE_WIDTH, PICTURE_HEIGHT));
    camera.SetEnabled(false);
    Caption(o, "PictureTitle", "VANTLE", TITLE_Y, TITLE_PIXELS, false);
    Caption(o, "PictureScore", "0", SCORE_Y, SCORE_PIXELS, true);
    Caption(o, "PictureFooter", "{ShareFooter}", FOOTER_Y, FOOTER_PIXELS, false);
    o.AddComponent<Gameplay::ScoreSharer>().sharingCamera = &camera;
    o.SetActive(false);
    return o;
}

}  // namespace app::game
