// The menu's world pieces: the mode strip "modesNumbers" (numbers 1 to 5 left
// to right, each with a padlock (child 0) and a progress text (child 1) from
// mode 2 on; a trigger across them to drag it), the pointer over the selected
// slot, the captions "modeText" and "highscore", and the "hold it" hint above
// the beam that starts a round.
#include <string>

#include "app/scene/game/Playfield.h"
#include "content/LocalizedWorldText.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "gameplay/ChangingMode.h"
#include "gameplay/HoldItText.h"
#include "gameplay/ModeNumber.h"
#include "gameplay/SceneNames.h"

namespace app::game {

namespace {
// Scene values (world units unless said otherwise).
constexpr float STRIP_Y = -2.7f;  // the best score below it clears the banner on tablets
constexpr float SPACING = 1.15f;
constexpr float STRIP_HEIGHT = 1.1f;
constexpr float NUMBER_TEXT_PIXELS = 96;
constexpr float CAPTION_TEXT_PIXELS = 44;
constexpr float PROGRESS_TEXT_PIXELS = 60;  // 16 px tall digits on a 540 px wide phone
constexpr float POINTER_Y = STRIP_Y + 0.75f;
constexpr float MODE_TEXT_Y = STRIP_Y + 1.25f;
constexpr float HIGHSCORE_Y = STRIP_Y - 0.95f;
constexpr float HOLD_IT_Y = 2.1f;
constexpr float HOLD_IT_TEXT_PIXELS = 44;  // fits a 9:19.5 phone's width
constexpr float PADLOCK_ART_SCALE = 0.42f;
constexpr engine::Vec3 PADLOCK_OFFSET{0.3f, 0.3f, 0};
constexpr engine::Vec3 PROGRESS_OFFSET{0, -0.6f, 0};
constexpr engine::Color PADLOCK_COLOR{1.0f, 0.84f, 0.4f, 1};
constexpr engine::Color CAPTION_COLOR{1, 1, 1, 0.8f};

// The font size is in art pixels and is turned into world units by ART_PIXELS_PER_UNIT: 96 pixels
// at 192 to a unit make a size of half a unit. The underlay is a translucent black copy shifted
// right and down.
engine::text::TextRenderer& AddWorldText(engine::GameObject& o, std::string text, float pixels,
                                         engine::Color color = {1, 1, 1, 1}) {
    auto& t = o.AddComponent<engine::text::TextRenderer>();
    t.SetText(std::move(text));
    t.SetFace("DejaVuSans-Bold.ttf");
    t.SetFontSize(pixels);
    t.SetPixelsPerUnit(ART_PIXELS_PER_UNIT);
    t.SetColor(color);
    t.Material().underlayColor = {0, 0, 0, 0.45f};
    t.Material().underlayOffset = {0.03f, -0.05f};
    return t;
}
}  // namespace

engine::GameObject& BuildModeStrip(engine::Engine& engine) {
    engine::Scene& scene = engine.GetScene();
    engine::GameObject& strip = scene.CreateObject(Gameplay::SceneNames::MODE_STRIP);
    strip.SetLocalPosition({0, STRIP_Y, 0});
    const int modes = Gameplay::ChangingMode::modesAmount;
    const float stripLength = SPACING * static_cast<float>(modes);
    strip.AddComponent<engine::BoxCollider2D>(
        engine::Vec2{stripLength, STRIP_HEIGHT},
        engine::Vec2{SPACING * static_cast<float>(modes - 1) / 2, 0}, /*trigger=*/true);
    for (int m = 1; m <= modes; ++m) {
        engine::GameObject& number = scene.CreateObject(std::to_string(m), &strip);
        number.SetLocalPosition({SPACING * static_cast<float>(m - 1), 0, 0});
        AddWorldText(number, std::to_string(m), NUMBER_TEXT_PIXELS);
        if (m > 1) {
            engine::GameObject& padlock = scene.CreateObject("Padlock", &number);
            padlock.SetLocalPosition(PADLOCK_OFFSET);
            auto& lock = padlock.AddComponent<engine::SpriteRenderer>(
                WorldSprite(engine, "padlock", PADLOCK_ART_SCALE));
            lock.SetColor(PADLOCK_COLOR);
            lock.SetSortingOrder(layer::MENU_TEXT + 1);
            engine::GameObject& progress = scene.CreateObject("Progress", &number);
            progress.SetLocalPosition(PROGRESS_OFFSET);
            AddWorldText(progress, "0/0", PROGRESS_TEXT_PIXELS, CAPTION_COLOR);
        }
        auto& mode = number.AddComponent<Gameplay::ModeNumber>();
        mode.expectedPadlockColor = PADLOCK_COLOR;
    }
    auto& changer = strip.AddComponent<Gameplay::ChangingMode>();

    engine::GameObject& pointer = scene.CreateObject("pointer");
    pointer.SetLocalPosition({0, POINTER_Y, 0});
    pointer.AddComponent<engine::SpriteRenderer>(WorldSprite(engine, "pointer", 0.8f))
        .SetSortingOrder(layer::MENU_TEXT);
    engine::GameObject& caption = scene.CreateObject("modeText");
    caption.SetLocalPosition({0, MODE_TEXT_Y, 0});
    AddWorldText(caption, "{ModeCaption}", CAPTION_TEXT_PIXELS, CAPTION_COLOR);
    caption.AddComponent<Gui::LocalizedWorldText>().key = "{ModeCaption}";
    changer.modeText = &caption;
    engine::GameObject& best = scene.CreateObject("highscore");
    best.SetLocalPosition({0, HIGHSCORE_Y, 0});
    AddWorldText(best, "Best 0", CAPTION_TEXT_PIXELS, CAPTION_COLOR);

    engine::GameObject& hint = scene.CreateObject("holdIt");
    hint.SetLocalPosition({0, HOLD_IT_Y, 0});
    AddWorldText(hint, "{HoldItCaption}", HOLD_IT_TEXT_PIXELS);
    hint.AddComponent<Gui::LocalizedWorldText>().key = "{HoldItCaption}";
    hint.AddComponent<Gameplay::HoldItText>();
    return hint;
}

}  // namespace app::game
