// The arrow template and the two templates a burst copies.
//
//   szczalka (template)            sprite (shaft and tip, pointing up), dynamic body,
//   |                              the shaft's shape, szczalka_scr
//   +- czubek        (child 0)     the tip: its own shape, TopOfArrowTouchesBelka and the
//   |                              red warning overlay (RedTip)
//   +- PlusJeden     (child 1)     the coin label (a world text on a small body); the
//                                  arrow moves it under "Canvas" before its first frame
//   pizd (template)                the burst: coloured particles
//   slad (template, tag "slad")    a stain; its sprite becomes a content icon "splash_N"
//
// The art points right; arrows point along +y at rotation 0, so the shaft and
// the tip are joined and turned a quarter turn here.
#include <algorithm>

#include "app/scene/game/Playfield.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/text/TextRenderer.h"
#include "gameplay/PointsObjectUpAndUnactive.h"
#include "gameplay/RedTip.h"
#include "gameplay/SceneNames.h"
#include "gameplay/TopOfArrowTouchesBelka.h"
#include "gameplay/szczalka_scr.h"

namespace app::game {

namespace {
// Scene values.
constexpr float ARROW_ART_SCALE = 0.85f;   // of the 1080 x 1920 art
constexpr int SHAFT_END_PIXEL = 174;       // where the tip meets the shaft in arrow.png
constexpr float SHAFT_SHAPE_WIDTH = 0.5f;  // of the drawn width
constexpr float TIP_SHAPE_LENGTH = 0.9f;   // of the tip's drawn length
constexpr float TIP_SHAPE_WIDTH = 0.3f;    // of the tip's drawn width: only the point kills
constexpr float LABEL_FONT_PIXELS = 46;    // text pixels of the coin label
constexpr engine::Color LABEL_COLOR{1.0f, 0.86f, 0.35f, 1};
constexpr float STAIN_SIZE = 0.95f;  // world units across
constexpr float STAIN_ALPHA = 0.85f;
constexpr int BURST_PARTICLES = 26;
constexpr float BURST_LIFETIME = 0.7f;  // seconds (each particle)
constexpr float BURST_SPEED = 4.5f;     // world units per second
constexpr float BURST_SIZE = 0.28f;     // world units

/// The arrow art (shaft and tip joined), turned to point up.
std::shared_ptr<const engine::Sprite> UpArrowSprite(engine::Engine& engine, float scale) {
    auto& resources = engine.Service<engine::Resources>();
    auto shaft = resources.LoadImage("sprites/arrow");
    auto tip = resources.LoadImage("sprites/arrow_tip");
    if (!shaft || !tip) return WorldSprite(engine, "arrow", scale);
    const int w = SHAFT_END_PIXEL + tip->Width();
    const int h = std::max(shaft->Height(), tip->Height());
    engine::Image joined(w, h);
    joined.Fill({0, 0, 0, 0});
    const int shaftTop = (h - shaft->Height()) / 2;
    for (int y = 0; y < shaft->Height(); ++y)
        for (int x = 0; x < std::min(shaft->Width(), SHAFT_END_PIXEL); ++x)
            joined.SetPixel(x, y + shaftTop, shaft->GetPixel(x, y));
    const int tipTop = (h - tip->Height()) / 2;
    for (int y = 0; y < tip->Height(); ++y)
        for (int x = 0; x < tip->Width(); ++x) {
            const engine::Image::Rgba p = tip->GetPixel(x, y);
            if (p.a > 0) joined.SetPixel(SHAFT_END_PIXEL + x, y + tipTop, p);
        }
    // A quarter turn to the left: the right-pointing tip ends up at the top.
    auto up = std::make_shared<engine::Image>(h, w);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) up->SetPixel(y, w - 1 - x, joined.GetPixel(x, y));
    return engine::Sprite::FromImage(up, ART_PIXELS_PER_UNIT / scale, {0.5f, 0.5f}, "arrow_up");
}

/// The red tip overlay, turned to point up.
std::shared_ptr<const engine::Sprite> UpTipSprite(engine::Engine& engine, float scale) {
    auto tip = engine.Service<engine::Resources>().LoadImage("sprites/arrow_tip_red");
    if (!tip) return WorldSprite(engine, "arrow_tip_red", scale);
    const int w = tip->Width();
    const int h = tip->Height();
    auto up = std::make_shared<engine::Image>(h, w);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) up->SetPixel(y, w - 1 - x, tip->GetPixel(x, y));
    return engine::Sprite::FromImage(up, ART_PIXELS_PER_UNIT / scale, {0.5f, 0.5f}, "arrow_tip_up");
}

engine::GameObject& BuildBurstTemplate(engine::Engine& engine) {
    engine::GameObject& t = engine.GetScene().CreateTemplate("pizd");
    auto& burst = t.AddComponent<engine::ParticleBurst>();
    burst.SetCount(BURST_PARTICLES);
    burst.SetLifetime(BURST_LIFETIME);
    burst.SetSpeed(BURST_SPEED);
    burst.SetSize(BURST_SIZE);
    burst.SetParticleSprite(WorldSprite(engine, "burst_particle"));
    burst.SetSortingOrder(layer::BURSTS);
    return t;
}

engine::GameObject& BuildStainTemplate(engine::Engine& engine) {
    engine::GameObject& t = engine.GetScene().CreateTemplate(Gameplay::SceneNames::STAIN_TAG);
    t.SetTag(Gameplay::SceneNames::STAIN_TAG);
    // The content icons keep the resources' own pixels-per-unit; size the stain by them.
    auto icon = engine.Service<engine::Resources>().LoadSpriteOrPlaceholder("sprites/slad_0");
    const float across = icon->WorldSize().x > 0 ? icon->WorldSize().x : 1.0f;
    const float s = STAIN_SIZE / across;
    t.SetLocalScale({s, s, 1});
    auto& sprite = t.AddComponent<engine::SpriteRenderer>(icon);
    sprite.SetColor({1, 1, 1, STAIN_ALPHA});
    sprite.SetSortingOrder(layer::STAINS);
    // A landed stain never changes: drawn once into the camera's persistent layer.
    sprite.SetPersistent(true);
    return t;
}
}  // namespace

engine::GameObject& BuildArrowTemplates(engine::Engine& engine, engine::GameObject& beam) {
    engine::Scene& scene = engine.GetScene();
    engine::GameObject& arrow = scene.CreateTemplate("szczalka");
    auto sprite = UpArrowSprite(engine, ARROW_ART_SCALE);
    const engine::Vec2 size = sprite->WorldSize();
    auto tipSprite = UpTipSprite(engine, ARROW_ART_SCALE);
    const engine::Vec2 tipSize = tipSprite->WorldSize();

    auto& renderer = arrow.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSortingOrder(layer::ARROWS);
    auto& body = arrow.AddComponent<engine::Rigidbody2D>(engine::BodyType2D::Dynamic);
    body.SetGravityScale(0);
    body.SetAngularDamping(0);
    body.SetSleepingAllowed(false);
    const float shaftLength = size.y - tipSize.y;
    arrow.AddComponent<engine::BoxCollider2D>(engine::Vec2{size.x * SHAFT_SHAPE_WIDTH, shaftLength},
                                              engine::Vec2{0, -size.y / 2 + shaftLength / 2});

    engine::GameObject& tip = scene.CreateObject(Gameplay::SceneNames::TIP, &arrow);
    tip.SetLocalPosition({0, size.y / 2 - tipSize.y / 2, 0});
    tip.AddComponent<engine::BoxCollider2D>(
        engine::Vec2{tipSize.x * TIP_SHAPE_WIDTH, tipSize.y * TIP_SHAPE_LENGTH});
    tip.AddComponent<Gameplay::TopOfArrowTouchesBelka>();
    tip.AddComponent<engine::SpriteRenderer>(tipSprite).SetSortingOrder(layer::ARROWS + 1);
    tip.AddComponent<Gameplay::RedTip>();

    engine::GameObject& label = scene.CreateObject("PlusJeden", &arrow);
    auto& labelBody = label.AddComponent<engine::Rigidbody2D>(engine::BodyType2D::Dynamic);
    labelBody.SetGravityScale(0);
    labelBody.SetSleepingAllowed(false);
    auto& text = label.AddComponent<engine::text::TextRenderer>();
    text.SetText("+1");
    text.SetFace("DejaVuSans-Bold.ttf");
    text.SetFontSize(LABEL_FONT_PIXELS);
    text.SetPixelsPerUnit(ART_PIXELS_PER_UNIT);
    text.SetColor(LABEL_COLOR);
    text.Material().outlineColor = {0.1f, 0.08f, 0.2f, 1};
    text.Material().outlineWidth = 0.12f;
    label.AddComponent<Gameplay::PointsObjectUpAndUnactive>();
    label.SetActive(false);  // shown only by a hit

    auto& script = arrow.AddComponent<Gameplay::szczalka_scr>();
    script.pizdPod = &BuildBurstTemplate(engine);
    script.sladPod = &BuildStainTemplate(engine);
    script.xd = &beam;
    return arrow;
}

}  // namespace app::game
