// "gm": the round's values (Gm), touch to cursor (gmk), the high scores and
// the mode locks; and the cursor template "dotyk" that gmk copies under a
// finger (tag "kursor": a small dynamic trigger, so it meets the beam's and
// the strip's triggers).
#include <algorithm>

#include "app/scene/game/Playfield.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Gm.h"
#include "gameplay/Highscores.h"
#include "gameplay/Kursor.h"
#include "gameplay/SceneNames.h"
#include "gameplay/TrybControl.h"
#include "gameplay/gmk.h"

namespace app::game {

namespace {
// Scene values.
constexpr float CURSOR_RADIUS = 0.18f;      // world units
constexpr float CURSOR_ART_SCALE = 0.7f;    // of the cursor art
constexpr float CURSOR_ALPHA = 0.55f;       // the touch mark under the finger
constexpr bool USE_MOUSE = false;           // a held mouse button is touch 0 already
constexpr int FRONTGROUND_SECONDS = 1;      // the fade's duration argument (fades take 0.7 s)
constexpr float FRONTGROUND_MARGIN = 1.3f;  // times the view's size

/// The white cover the playfield fades in from.
engine::SpriteRenderer& BuildFrontground(engine::Engine& engine) {
    engine::GameObject& o = engine.GetScene().CreateObject("frontground");
    auto sprite = WorldSprite(engine, "pixel");
    const engine::Vec2 art = sprite->WorldSize();
    const float size =
        std::max(PlayfieldWidth(engine), 2 * PLAYFIELD_HALF_HEIGHT) * FRONTGROUND_MARGIN;
    o.SetLocalScale({size / art.x, size / art.y, 1});
    auto& renderer = o.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSortingOrder(layer::FRONTGROUND);
    return renderer;
}

engine::GameObject& BuildCursorTemplate(engine::Engine& engine) {
    engine::GameObject& t = engine.GetScene().CreateTemplate("dotyk");
    t.SetTag(Gameplay::SceneNames::CURSOR_TAG);
    auto& body = t.AddComponent<engine::Rigidbody2D>(engine::BodyType2D::Dynamic);
    body.SetGravityScale(0);
    body.SetSleepingAllowed(false);
    auto& shape = t.AddComponent<engine::CircleCollider2D>();
    shape.SetRadius(CURSOR_RADIUS);
    shape.SetTrigger(true);
    auto& sprite =
        t.AddComponent<engine::SpriteRenderer>(WorldSprite(engine, "cursor", CURSOR_ART_SCALE));
    sprite.SetColor({1, 1, 1, CURSOR_ALPHA});
    sprite.SetSortingOrder(layer::CURSOR);
    t.AddComponent<Gameplay::Kursor>();
    return t;
}
}  // namespace

engine::GameObject& BuildGm(engine::Engine& engine) {
    engine::GameObject& gm = engine.GetScene().CreateObject(Gameplay::SceneNames::GM);
    auto& round = gm.AddComponent<Gameplay::Gm>();
    round.frontground = &BuildFrontground(engine);
    round.frontgroundDisappearingTime = FRONTGROUND_SECONDS;
    auto& touch = gm.AddComponent<Gameplay::gmk>();
    touch.dotyk = &BuildCursorTemplate(engine);
    touch.mouse = USE_MOUSE;
    gm.AddComponent<Gameplay::TrybControl>();
    gm.AddComponent<Gameplay::Highscores>();
    return gm;
}

}  // namespace app::game
