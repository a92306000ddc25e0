// "Popup.Tutorial" (a RoundPopup): how to play, over the paused first round.
// A card at the top shows the three rules, each with a small drawing (touch
// and spin the beam; strike arrows with its face for coins; never let a tip
// touch it); below it the real beam stays in view, unblurred, with the
// tutorial's arrows around it (TutorialIllustration): one has just been struck
// and shows its coin label, one bursts in a random colour a moment after the
// popup has opened, one points its red tip at the beam. "Play" at the bottom
// resumes the round (state Gameplay), which also marks the tutorial as seen.
//
//   RectTransform.Card > UiText.Title, Step0..2 (UiText.TutorialStepN + drawing)
//   ZumButton.Play
//   GuiElement.HudCover      hides the round's pause button while the card is up
#include <string>

#include "app/scene/game/GameGui.h"
#include "app/scene/game/Playfield.h"
#include "app/scene/gui/Appearance.h"
#include "app/scene/gui/BannerSpace.h"
#include "app/scene/gui/UiKit.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "gameplay/GuiNavigation.h"
#include "gameplay/PointsObjectUpAndUnactive.h"
#include "gameplay/RoundPopup.h"
#include "gameplay/SceneNames.h"
#include "gameplay/TutorialIllustration.h"
#include "gameplay/TutorialSzczalka.h"
#include "gameplay/szczalka_scr.h"
#include "gui/HideWhileOpen.h"

namespace app::game {

using namespace app::ui;

namespace {
// Scene values (layout units of the card; world units for the illustration).
constexpr engine::Vec2 CARD_SIZE{1010, 700};  // covers the HUD while the round waits
constexpr float CARD_TOP = -40;
constexpr engine::Vec2 TITLE_POSITION{0, -95};
constexpr engine::Vec2 TITLE_SIZE{800, 100};
constexpr int TITLE_TEXT = 72;
constexpr float FIRST_STEP_Y = -250;
constexpr float STEP_SPACING = 165;
constexpr engine::Vec2 DRAWING_SIZE{220, 140};
constexpr float DRAWING_X = 60 + 110;  // centre, from the card's left edge
constexpr engine::Vec2 STEP_TEXT_SIZE{620, 140};
constexpr float STEP_TEXT_X = 300;  // left edge, from the card's left edge
constexpr int STEP_TEXT = 44;
constexpr engine::Color DANGER{0.92f, 0.22f, 0.2f, 1};
constexpr engine::Vec2 PLAY_SIZE{560, 170};
constexpr float PLAY_BOTTOM = 40;  // the pill's lower edge stays above the banner
constexpr engine::Vec2 PLAY_POSITION{0, PLAY_BOTTOM + PLAY_SIZE.y / 2};  // its centre
// The world illustration around the beam (world units; rotations in degrees, before the
// arrows' own quarter turn).
constexpr engine::Vec3 STRUCK_AT{-1.1f, -0.55f, 0};
constexpr engine::Vec3 BURSTING_AT{1.15f, 0.55f, 0};
constexpr float BURSTING_ROTATION = 135;
constexpr engine::Vec3 THREAT_AT{0.0f, 1.25f, 0};
constexpr float THREAT_ROTATION = 270;  // points down at the beam
constexpr float BURST_DELAY = 0.5f;     // seconds after the popup has entered

engine::GameObject& Drawing(engine::GameObject& step) {
    return Placed(step, "Drawing", {0, 0.5f}, {DRAWING_X, 0}, DRAWING_SIZE);
}

engine::GameObject& Picture(engine::GameObject& parent, std::string name, std::string_view sprite,
                            engine::Vec2 at, engine::Vec2 size, float rotation = 0,
                            engine::Color color = palette::WHITE) {
    engine::GameObject& o = Placed(parent, std::move(name), {0.5f, 0.5f}, at, size);
    o.SetLocalRotation(rotation);
    AddImage(o, sprite, color).SetRaycastTarget(false);
    return o;
}

void DrawSpin(engine::GameObject& d) {
    Picture(d, "Beam", "beam", {0, -10}, {210, 18}, 18, palette::INK);
    Picture(d, "Hub", "beam_pivot", {0, -10}, {30, 30});
    Picture(d, "Finger", "cursor", {78, 16}, {62, 62}, 0, {0.96f, 0.55f, 0.2f, 1});
    Picture(d, "Spin", "icon_replay", {-62, 38}, {64, 64}, 0, {0.96f, 0.55f, 0.2f, 1});
}

void DrawStrike(engine::GameObject& d) {
    Picture(d, "Splash", "slad_2", {-30, -22}, {90, 90}, 0, {0.96f, 0.55f, 0.2f, 0.9f});
    Picture(d, "Beam", "beam", {-20, -40}, {200, 18}, 0, palette::INK);
    Picture(d, "Arrow", "arrow", {-42, 0}, {100, 32}, 0, palette::INK);
    Picture(d, "Tip", "arrow_tip", {21, 0}, {32, 28}, 0, palette::INK);
    Picture(d, "Coin", "coin", {72, 30}, {56, 56});
    AddLabel(Placed(d, "UiText.Plus", {0.5f, 0.5f}, {72, -22}, {90, 46}), "+1",
             {36, {0.85f, 0.56f, 0.05f, 1}});
}

void DrawThreat(engine::GameObject& d) {
    Picture(d, "Beam", "beam", {-20, -40}, {200, 18}, 0, palette::INK);
    Picture(d, "Arrow", "arrow", {-20, 42}, {100, 32}, -90, palette::INK);
    Picture(d, "Tip", "arrow_tip_red", {-20, -22}, {32, 28}, -90);
    Picture(d, "No", "icon_close", {72, 20}, {62, 62}, 0, DANGER);
}

/// A still tutorial arrow: the gameplay arrow's look (tip child 0, coin label child 1).
engine::GameObject& BuildTutorialArrow(engine::Engine& engine, engine::GameObject& parent,
                                       const Playfield& field, const char* name, engine::Vec3 at,
                                       float rotation) {
    engine::Scene& scene = engine.GetScene();
    engine::GameObject& arrow = scene.CreateObject(name, &parent);
    arrow.SetLocalPosition(at);
    arrow.SetLocalRotation(rotation);
    const auto* look = field.arrow->GetComponent<engine::SpriteRenderer>();
    arrow.AddComponent<engine::SpriteRenderer>(look ? look->GetSprite() : nullptr)
        .SetSortingOrder(layer::ARROWS);
    arrow.AddComponent<engine::Rigidbody2D>(engine::BodyType2D::Kinematic);

    engine::GameObject& tip = scene.CreateObject(Gameplay::SceneNames::TIP, &arrow);
    if (engine::GameObject* tipLook = field.arrow->FindChild(Gameplay::SceneNames::TIP)) {
        tip.SetLocalPosition(tipLook->LocalPosition());
        if (const auto* red = tipLook->GetComponent<engine::SpriteRenderer>())
            tip.AddComponent<engine::SpriteRenderer>(red->GetSprite())
                .SetSortingOrder(layer::ARROWS + 1);
    }
    engine::GameObject& label = scene.CreateObject("PlusJeden", &arrow);
    auto& labelBody = label.AddComponent<engine::Rigidbody2D>(engine::BodyType2D::Dynamic);
    labelBody.SetGravityScale(0);
    if (engine::GameObject* labelLook =
            field.arrow->ChildCount() > 1 ? field.arrow->Child(1) : nullptr)
        if (const auto* text = labelLook->GetComponent<engine::text::TextRenderer>()) {
            auto& copy = label.AddComponent<engine::text::TextRenderer>(*text);
            copy.SetText("+1");
        }
    label.AddComponent<Gameplay::PointsObjectUpAndUnactive>();

    auto& script = arrow.AddComponent<Gameplay::TutorialSzczalka>();
    if (const auto* burst = field.arrow->GetComponent<Gameplay::szczalka_scr>()) {
        script.pizdPod = burst->pizdPod;
        script.sladPod = burst->sladPod;
    }
    script.xd = field.beam;
    return arrow;
}

void BuildIllustration(engine::Engine& engine, const Playfield& field,
                       Gameplay::TutorialIllustration& show) {
    engine::Scene& scene = engine.GetScene();
    engine::GameObject& root = scene.CreateObject("TutorialArrows");
    auto& tutorial = root.AddComponent<Gameplay::Tutorial>();
    tutorial.szczalkaPod = field.arrow;
    tutorial.xd = field.beam;
    BuildTutorialArrow(engine, root, field, "Struck", STRUCK_AT, 0)
        .GetComponent<Gameplay::TutorialSzczalka>()
        ->explodeAtStart = true;
    engine::GameObject& bursting =
        BuildTutorialArrow(engine, root, field, "Bursting", BURSTING_AT, BURSTING_ROTATION);
    BuildTutorialArrow(engine, root, field, "Threat", THREAT_AT, THREAT_ROTATION);
    root.SetActive(false);
    show.illustration = &root;
    show.burstOnOpen.emplace_back(&bursting);
    show.burstDelay = BURST_DELAY;
}
}  // namespace

Gui::Popup& BuildTutorialPopup(GuiRoot& gui, const Playfield& field, Gui::SingleScreen& round) {
    auto& popup = AddElement<Gameplay::RoundPopup>(*gui.popups, "Popup.Tutorial");
    popup.blurBackground = false;  // the beam and the illustration stay in view
    engine::GameObject& content = AddAppearance(popup, POPUP_APPEARANCE);
    engine::GameObject& body = AddBannerSafeBody(content);

    engine::GameObject& card =
        Placed(body, "RectTransform.Card", {0.5f, 1}, {0, CARD_TOP}, CARD_SIZE, {0.5f, 1});
    AddImage(Stretched(card, "Panel"), "panel");
    AddLabel(Placed(card, "UiText.Title", {0.5f, 1}, TITLE_POSITION, TITLE_SIZE), "{Tutorial}",
             {TITLE_TEXT, palette::INK});
    void (*drawings[])(engine::GameObject&) = {DrawSpin, DrawStrike, DrawThreat};
    const char* keys[] = {"{TutorialSpin}", "{TutorialStrike}", "{TutorialTip}"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& step =
            Placed(card, "Step" + std::to_string(i), {0.5f, 1},
                   {0, FIRST_STEP_Y - STEP_SPACING * static_cast<float>(i)}, {CARD_SIZE.x, 150});
        drawings[i](Drawing(step));
        AddLabel(Placed(step, "UiText.TutorialStep" + std::to_string(i), {0, 0.5f},
                        {STEP_TEXT_X, 0}, STEP_TEXT_SIZE, {0, 0.5f}),
                 keys[i],
                 {STEP_TEXT, i == 2 ? DANGER : palette::INK, true, engine::UiText::Align::Left});
    }
    AddZumPillButton(body, {.name = "ZumButton.Play",
                            .style = PillStyle::Green,
                            .label = "{Play}",
                            .anchor = {0.5f, 0},
                            .position = PLAY_POSITION,
                            .size = PLAY_SIZE,
                            .onClick = [] { Gameplay::GuiNavigation::UnPause(); }});

    // The card lies over the round's HUD; the pause button's round corner would peek out
    // beside the card's (and could not be used while the tutorial holds the round).
    auto& cover = Stretched(content, "GuiElement.HudCover").AddComponent<Gui::HideWhileOpen>();
    if (engine::GameObject* pause = round.Object().FindDescendant("ZumButton.Pause"))
        cover.hidden.emplace_back(pause);

    engine::GameObject& illustration = Stretched(content, "GuiElement.Illustration");
    auto& show = illustration.AddComponent<Gameplay::TutorialIllustration>();
    BuildIllustration(gui.root->GetScene().GetEngine(), field, show);
    return popup;
}

}  // namespace app::game
