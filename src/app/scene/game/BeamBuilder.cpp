// "xd": the beam, a bar pivoting at the centre. Its kinematic body carries the
// grab trigger (a little larger than the bar) and, on the child "Face" tagged
// "xd", the solid face that strikes arrows. The four bonus trails sit at the
// ends; the mode-5 cross ("Cross", tagged "xd" too: it strikes like the beam)
// is a second bar across it. The beam stays inactive until start-up ends.
#include "app/scene/game/Playfield.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/BelkaColor.h"
#include "gameplay/BelkaMovement.h"
#include "gameplay/Cross.h"
#include "gameplay/SceneNames.h"

namespace app::game {

namespace {
// Scene values.
constexpr float BEAM_SCREEN_FRACTION = 0.6f;  // beam length / screen width
constexpr float FACE_THICKNESS = 0.8f;        // of the drawn bar
constexpr float GRAB_LENGTH = 1.12f;          // grab trigger / beam length
constexpr bool SENSOR = true;                 // a grab trigger senses the cursor and pushes nothing
constexpr float GRAB_THICKNESS = 3.0f;        // grab trigger / bar thickness
constexpr float BEAM_ART_LENGTH = 720.0f;     // pixels of beam.png along the bar
constexpr float BEAM_ART_THICKNESS = 56.0f;   // pixels across
constexpr float TRAIL_TIME = 0.6f;            // seconds
constexpr float TRAIL_WIDTH = 0.22f;          // world units
constexpr engine::Color TRAIL_COLOR{1.0f, 0.82f, 0.3f, 0.9f};
constexpr float SECOND_TRAIL_AT = 0.78f;  // of the half length
constexpr float HUB_ART_SCALE = 1.0f;

engine::TrailRenderer& AddTrail(engine::GameObject& beam, const char* name, float x) {
    engine::GameObject& o = beam.GetScene().CreateObject(name, &beam);
    o.SetLocalPosition({x, 0, 0});
    auto& trail = o.AddComponent<engine::TrailRenderer>();
    trail.SetTime(TRAIL_TIME);
    trail.SetStartWidth(TRAIL_WIDTH);
    trail.SetEndWidth(0);
    trail.SetStartColor(TRAIL_COLOR);
    trail.SetEndColor({TRAIL_COLOR.r, TRAIL_COLOR.g, TRAIL_COLOR.b, 0});
    trail.SetEmitting(false);
    trail.SetSortingOrder(layer::BEAM - 1);
    return trail;
}
}  // namespace

engine::GameObject& BuildBeam(engine::Engine& engine) {
    engine::Scene& scene = engine.GetScene();
    const float length = PlayfieldWidth(engine) * BEAM_SCREEN_FRACTION;
    const float artScale = length / (BEAM_ART_LENGTH / ART_PIXELS_PER_UNIT);
    const float thickness = BEAM_ART_THICKNESS / ART_PIXELS_PER_UNIT * artScale;

    engine::GameObject& beam = scene.CreateObject(Gameplay::SceneNames::BEAM);
    auto& body = beam.AddComponent<engine::Rigidbody2D>(engine::BodyType2D::Kinematic);
    body.SetSleepingAllowed(false);
    beam.AddComponent<engine::BoxCollider2D>(
        engine::Vec2{length * GRAB_LENGTH, thickness * GRAB_THICKNESS}, engine::Vec2{}, SENSOR);
    auto& sprite = beam.AddComponent<engine::SpriteRenderer>(WorldSprite(engine, "beam", artScale));
    sprite.SetSortingOrder(layer::BEAM);

    engine::GameObject& face = scene.CreateObject("Face", &beam);
    face.SetTag(Gameplay::SceneNames::BEAM);
    face.AddComponent<engine::BoxCollider2D>(engine::Vec2{length, thickness * FACE_THICKNESS});

    engine::GameObject& hub = scene.CreateObject("Hub", &beam);
    auto& hubSprite = hub.AddComponent<engine::SpriteRenderer>(
        WorldSprite(engine, "beam_pivot", HUB_ART_SCALE * artScale));
    hubSprite.SetSortingOrder(layer::BEAM + 2);

    auto& movement = beam.AddComponent<Gameplay::BelkaMovement>();
    movement.firstLeftTrail = &AddTrail(beam, "TrailFirstLeft", -length / 2);
    movement.firstRightTrail = &AddTrail(beam, "TrailFirstRight", length / 2);
    movement.secondLeftTrail = &AddTrail(beam, "TrailSecondLeft", -length / 2 * SECOND_TRAIL_AT);
    movement.secondRightTrail = &AddTrail(beam, "TrailSecondRight", length / 2 * SECOND_TRAIL_AT);
    beam.AddComponent<Gameplay::BelkaColor>();  // its default: the 10 s fade of mode 3

    // Mode 5's cross: the vertical bar of cross.png (the horizontal one lies over the beam).
    engine::GameObject& cross = scene.CreateObject("Cross", &beam);
    cross.SetTag(Gameplay::SceneNames::BEAM);
    engine::GameObject& crossTrigger = scene.CreateObject("CrossTrigger", &cross);
    crossTrigger.AddComponent<engine::BoxCollider2D>(
        engine::Vec2{thickness * GRAB_THICKNESS, length * GRAB_LENGTH}, engine::Vec2{}, SENSOR);
    auto& crossSprite =
        cross.AddComponent<engine::SpriteRenderer>(WorldSprite(engine, "cross", artScale));
    crossSprite.SetColor({0, 0, 0, 0});
    crossSprite.SetSortingOrder(layer::BEAM + 1);
    cross.AddComponent<engine::BoxCollider2D>(engine::Vec2{thickness * FACE_THICKNESS, length});
    cross.AddComponent<Gameplay::Cross>();
    beam.AddComponent<Gameplay::CrossForXd>().cross = &cross;
    return beam;
}

}  // namespace app::game
