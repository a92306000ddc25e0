// "SingleScreen.Gameplay": the round's HUD over the playfield.
//
//   ScoreGuiElement.Score        the score ("ScoreUpdate" on UiText.Score), top centre
//   UiText.RoundCoins            the round's coins ("LocalCoinsUpdate"), top left
//   ZumButton.Pause              top right: the pause popup
//   GuiElement.ComboProgress     five segments UiImage.Status.0 .. 4 and UiText.BonusCoins,
//                                drawn by ComboBar from the round's combo events
//   Vignette                     dark edges that pulse as an arrow's tip closes in
//                                (VignetteControler fed by VignetteDanger)
#include "app/scene/game/GameGui.h"
#include "app/scene/game/Playfield.h"
#include "app/scene/gui/Appearance.h"
#include "app/scene/gui/UiKit.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/ComboBar.h"
#include "gameplay/GameplaySingleScreen.h"
#include "gameplay/GuiNavigation.h"
#include "gameplay/HitScoring.h"
#include "gameplay/SceneNames.h"
#include "gameplay/ScoreGuiElement.h"
#include "gameplay/VignetteControler.h"
#include "gameplay/VignetteDanger.h"
#include "gui/animations/UiAnimations.h"

namespace app::game {

using namespace app::ui;

namespace {
// Scene values (layout units of the 1080 x 1920 reference screen; seconds).
constexpr engine::Vec2 SCORE_POSITION{0, -190};
constexpr engine::Vec2 SCORE_SIZE{600, 200};
constexpr int SCORE_TEXT = 170;
constexpr engine::Vec2 COINS_POSITION{50, -75};
constexpr float PAUSE_DIAMETER = 130;
// Half the diameter is added to the inset, -40 - 65 = -105 on both axes, so the 40 units count to
// the button's edge and not to its centre.
constexpr engine::Vec2 PAUSE_POSITION{-40 - PAUSE_DIAMETER / 2, -40 - PAUSE_DIAMETER / 2};
constexpr engine::Vec2 COINS_SIZE{360, 90};
constexpr int COINS_TEXT = 58;
// The score box reaches down to -190 - 100 = -290 and the bar starts at -330 + 21 = -309, which
// leaves 19 units between them; a taller score box needs this moved as well.
constexpr engine::Vec2 COMBO_POSITION{0, -330};
constexpr engine::Vec2 SEGMENT_SIZE{84, 42};
constexpr float SEGMENT_GAP = 14;
constexpr engine::Vec2 BONUS_SIZE{220, 80};
constexpr int BONUS_TEXT = 54;
// The vignette: danger below LOOP_DANGER seconds pulses it, below FULL_DANGER it stays dark.
constexpr float LOOP_DANGER = 1.2f;
constexpr float FULL_DANGER = 0.35f;
constexpr float PULSE_LOW_ALPHA = 0.35f;
constexpr float PULSE_HIGH_ALPHA = 0.8f;
// Half of BEAM_SCREEN_FRACTION (0.6) in BeamBuilder.cpp. The two constants are not linked, so a
// new beam length has to be entered in both.
constexpr float BEAM_REACH_FRACTION = 0.3f;  // of the screen width: the beam's half length
constexpr float CLEAR_SECONDS = 0.35f;
// Shorter than FULL_DANGER, so the edges can finish darkening before the tip arrives.
constexpr float FULL_SECONDS = 0.15f;

// Switches on the alpha track alone; the point's other fields keep their defaults.
Gui::AnimationPoint AlphaPoint(float alpha, float seconds) {
    Gui::AnimationPoint p;
    p.alphaAnimation = true;
    p.alpha = alpha;
    p.time = seconds;
    return p;
}

// Chains three components on one object: VignetteDanger feeds VignetteControler, which holds the
// animations, and these drive the CanvasGroup's alpha. `beamReach` is in world units, unlike the
// layout units used for the rest of the HUD.
void BuildVignette(engine::GameObject& parent, engine::GameObject& beam, float beamReach) {
    engine::GameObject& o = Stretched(parent, "Vignette");
    AddImage(o, "vignette").SetRaycastTarget(false);
    auto& group = o.AddComponent<engine::CanvasGroup>();
    // Invisible until an animation raises it.
    group.SetAlpha(0);
    group.SetInteractable(false);
    // The vignette is stretched over the whole screen, so it must let touches through to what lies
    // beneath.
    group.SetBlocksPointer(false);
    auto& anims = o.AddComponent<Gui::UiAnimations>();
    anims.useUnscaledTime = false;  // freezes with the round
    anims.animations.push_back({"clear", false, {AlphaPoint(0, CLEAR_SECONDS)}});
    // One pulse is 0.1 s up to 0.8 and 0.1 s down to 0.35; it never returns to clear, which is
    // left to the "clear" animation.
    anims.animations.push_back(
        {"loop", true, {AlphaPoint(PULSE_HIGH_ALPHA, 0.1f), AlphaPoint(PULSE_LOW_ALPHA, 0.1f)}});
    anims.animations.push_back({"full", false, {AlphaPoint(1, FULL_SECONDS)}});
    auto& vignette = o.AddComponent<Gameplay::VignetteControler>();
    vignette.loopAnimation = &anims;
    vignette.startLoopValue = LOOP_DANGER;
    vignette.startfullValue = FULL_DANGER;
    auto& danger = o.AddComponent<Gameplay::VignetteDanger>();
    danger.vignette = &vignette;
    danger.beam = &beam;
    danger.beamReach = beamReach;
}
}  // namespace

Gui::SingleScreen& BuildGameplayScreen(GuiRoot& gui, engine::GameObject& beam) {
    auto& screen =
        AddElement<Gameplay::GameplaySingleScreen>(*gui.screens, "SingleScreen.Gameplay");
    // The main menu is stackable so that the back action returns to it; a round is not a screen to
    // step back to.
    screen.stackable = false;
    engine::GameObject& o = AddAppearance(screen, SCREEN_APPEARANCE);
    // BuildBeam makes the bar 0.6 of this same width, so 0.3 of it reaches from the pivot to the
    // bar's end.
    BuildVignette(o, beam, PlayfieldWidth(beam.GetScene().GetEngine()) * BEAM_REACH_FRACTION);

    engine::GameObject& scoreBox =
        Placed(o, "ScoreGuiElement.Score", {0.5f, 1}, SCORE_POSITION, SCORE_SIZE);
    auto& scoreGroup = scoreBox.AddComponent<engine::CanvasGroup>();
    // The box lies over the playfield, where arrows and beam are in play, and must not catch
    // touches.
    scoreGroup.SetBlocksPointer(false);
    scoreBox.AddComponent<Gameplay::ScoreGuiElement>().canvasGroup =
        engine::Ref<engine::CanvasGroup>(scoreGroup);
    auto& score = AddLabel(Stretched(scoreBox, "UiText.Score"), "0", {SCORE_TEXT});
    // The "0" above stands until the first event arrives.
    ShowGuiEvent(score, Gameplay::SceneNames::SCORE_UPDATE);
    // The tutorial popup is given this screen and hides this button while its card is open.
    AddZumRoundButton(o, {.name = "ZumButton.Pause",
                          .icon = "icon_pause",
                          .secondary = true,
                          .anchor = {1, 1},
                          .position = PAUSE_POSITION,
                          .diameter = PAUSE_DIAMETER,
                          .onClick = [] { Gameplay::GuiNavigation::Pause(); }});
    auto& coins =
        AddLabel(Placed(o, "UiText.RoundCoins", {0, 1}, COINS_POSITION, COINS_SIZE, {0, 1}),
                 "<sprite=\"gc_gui\" index=0>0",
                 {COINS_TEXT, palette::WHITE, true, engine::UiText::Align::Left});
    ShowGuiEvent(coins, Gameplay::SceneNames::LOCAL_COINS_UPDATE);

    // There is one gap fewer than segments: 5 * 84 + 4 * 14 = 476 units.
    const float barWidth = Gameplay::HitScoring::COMBO_SEGMENTS * SEGMENT_SIZE.x +
                           (Gameplay::HitScoring::COMBO_SEGMENTS - 1) * SEGMENT_GAP;
    engine::GameObject& comboObject = Placed(o, "GuiElement.ComboProgress", {0.5f, 1},
                                             COMBO_POSITION, {barWidth, SEGMENT_SIZE.y});
    auto& comboGroup = comboObject.AddComponent<engine::CanvasGroup>();
    auto& combo = comboObject.AddComponent<Gui::GuiElement>();
    // Listen runs while the object still has no children; the segments and the bonus label are
    // added below, so it cannot find them yet at this point.
    comboObject.AddComponent<Gameplay::ComboBar>().Listen();
    combo.canvasGroup = engine::Ref<engine::CanvasGroup>(comboGroup);
    for (int i = 0; i < Gameplay::HitScoring::COMBO_SEGMENTS; ++i) {
        // Centres the row on the bar: the first of five sits at -238 + 42 = -196, each next one 98
        // further right, and the last at 196.
        const float x = -barWidth / 2 + SEGMENT_SIZE.x / 2 +
                        static_cast<float>(i) * (SEGMENT_SIZE.x + SEGMENT_GAP);
        engine::GameObject& slot = Placed(combo.Object(), "Segment" + std::to_string(i),
                                          {0.5f, 0.5f}, {x, 0}, SEGMENT_SIZE);
        AddImage(slot, "combo_segment_off").SetRaycastTarget(false);
        // The lit image is a child lying over the unlit one, so hiding it leaves the "off" art in
        // view. The numbers run from the left, starting at 0.
        AddImage(Stretched(slot, "UiImage.Status." + std::to_string(i)), "combo_segment_on")
            .SetRaycastTarget(false);
    }
    // Anchored to the bar's right end with a gap of 20 units: it spans 258 to 478 from the
    // screen's middle, inside the reference half width of 540. Wider segments push it towards the
    // edge.
    auto& bonus = AddLabel(Placed(combo.Object(), "UiText.BonusCoins", {1, 0.5f},
                                  {BONUS_SIZE.x / 2 + 20, 0}, BONUS_SIZE),
                           "", {BONUS_TEXT, palette::GOLD});
    bonus.Object().SetActive(false);
    return screen;
}

}  // namespace app::game
