// The sampler's Glow screen: the three text glow effects on a dark card, and
// the skeletal logo intro below them.
//
//   "NEW BEST!"     GlowBlinker: the glow pulses for as long as it is on
//   "Tap to start"  GlowFade: the glow fades out once; "ZumButton.Fade" fades it again
//   "BONUS x2"      GlowEnabler: "ZumButton.GlowSwitch" switches the blinker under it on and off
//   the logo        SkeletalAnimStarter: hidden a moment, the intro once, then the idle
//                   loops; "ZumButton.Replay" plays the intro again
//
// The glowing texts are the rich-text renderer's (their glow is the underlay of
// their font material, thickened around the letters).
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/scene/gui/ScaleToFit.h"
#include "app/scene/gui/UiKit.h"
#include "app/scene/sampler/IntroReplay.h"
#include "app/scene/sampler/LogoIntro.h"
#include "app/scene/sampler/SamplerScene.h"
#include "app/scene/sampler/SoftGlowText.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "gui/widgets/GlowBlinker.h"
#include "gui/widgets/GlowEnabler.h"
#include "gui/widgets/GlowFade.h"

namespace app::sampler {

using namespace app::ui;

namespace {

constexpr engine::Color CAPTION{1, 1, 1, 0.75f};

// The glow's layers: how far each thickens the letters (a fraction of the font size) and
// its share of the glow's alpha. Stacked, they fade out towards the edge of the halo.
constexpr float GLOW_DILATE[] = {0.035f, 0.07f, 0.11f, 0.16f};
constexpr float GLOW_WEIGHT[] = {0.9f, 0.55f, 0.32f, 0.16f};

engine::text::TextRenderer& AddTextLayer(engine::GameObject& parent, const std::string& name,
                                         const std::string& text, float size) {
    auto& renderer = Stretched(parent, name).AddComponent<engine::text::TextRenderer>();
    renderer.SetText(text);
    renderer.SetFontSize(size);
    renderer.SetAlignment(engine::text::HorizontalAlignment::Center,
                          engine::text::VerticalAlignment::Middle);
    renderer.SetWordWrap(false);
    renderer.SetSharedMaterial(std::make_shared<engine::text::TextMaterial>());
    return renderer;
}

/// A softly glowing text "<name>" (SoftGlowText): white letters over a halo of `glow`, its
/// alpha at first `glowAlpha` (0...255).
SoftGlowText& AddGlowText(engine::GameObject& parent, const std::string& name,
                          const std::string& text, float size, engine::Color glow,
                          std::uint8_t glowAlpha, engine::Vec2 position, engine::Vec2 box) {
    engine::GameObject& o = Placed(parent, name, {0.5f, 1}, position, box);
    auto& soft = o.AddComponent<SoftGlowText>();
    engine::GameObject& halo = Stretched(o, "Halo");
    soft.halo = &halo.AddComponent<engine::CanvasGroup>();
    for (std::size_t i = 0; i < std::size(GLOW_DILATE); ++i) {
        auto& layer = AddTextLayer(halo, "Glow" + std::to_string(i), text, size);
        layer.SharedMaterial()->hideFace = true;
        layer.SharedMaterial()->underlayDilate = GLOW_DILATE[i];
        soft.layers.emplace_back(&layer);
        soft.weights.push_back(GLOW_WEIGHT[i]);
    }
    AddTextLayer(o, "Face", text, size);
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
    soft.SetUnderlayColor32({byte(glow.r), byte(glow.g), byte(glow.b), glowAlpha});
    return soft;
}

engine::UiText& AddCaption(engine::GameObject& parent, const std::string& name,
                           const std::string& text, float y) {
    return AddLabel(Placed(parent, name, {0.5f, 1}, {0, y}, {900, 50}), text, {32, CAPTION, false});
}

engine::UiText* LabelOf(Gui::ZumButton& button) {
    return button.Object().GetComponentInChildren<engine::UiText>();
}

/// The GlowEnabler row's switch: the blinker it drives, the button label and the status.
struct GlowSwitchState {
    engine::Ref<Gui::GlowEnabler> enabler;
    engine::Ref<SoftGlowText> text;
    engine::Ref<engine::UiText> label;
    engine::Ref<engine::UiText> status;
    bool on = false;

    void Toggle() {
        on = !on;
        if (Gui::GlowEnabler* e = enabler.Get()) e->Enable(on);
        // A switched-off blinker keeps the glow where it stopped; off means no glow here.
        if (!on)
            if (SoftGlowText* t = text.Get()) {
                Gui::Rgba32 c = t->UnderlayColor32();
                c.a = 0;
                t->SetUnderlayColor32(c);
            }
        if (engine::UiText* l = label.Get()) l->SetText(on ? "TURN OFF" : "TURN ON");
        if (engine::UiText* s = status.Get())
            s->SetText(on ? "GlowEnabler: the glow is on" : "GlowEnabler: the glow is off");
    }
};

void BuildGlowCard(engine::GameObject& o) {
    engine::GameObject& card = Placed(o, "GlowCard", {0.5f, 1}, {0, -300}, {960, 690}, {0.5f, 1});
    AddImage(card, "panel_dark");
    const auto divider = [&](const char* name, float y) {
        AddFill(Placed(card, name, {0.5f, 1}, {0, y}, {860, 3}), {1, 1, 1, 0.12f});
    };

    // 1. A pulse that runs as long as it is on.
    auto& best = AddGlowText(card, "Text.NewBest", "NEW BEST!", 104, palette::GOLD, 30, {0, -110},
                             {880, 150});
    auto& blinker = best.Object().AddComponent<Gui::GlowBlinker>();
    blinker.text = &best;
    blinker.minAlpha = 30;
    blinker.maxAlpha = 230;
    blinker.stepDelta = 40;  // 1.3 s a pulse
    AddCaption(card, "UiText.BlinkerCaption", "GlowBlinker: the glow pulses while it is on", -200);
    divider("Divider1", -240);

    // 2. A fade that runs once each time it starts.
    auto& hint = AddGlowText(card, "Text.TapToStart", "Tap to start", 70, {0.45f, 0.85f, 1, 1}, 1,
                             {-150, -335}, {560, 110});
    auto& fade = hint.Object().AddComponent<Gui::GlowFade>();
    fade.text = &hint;
    fade.startAlpha = 255;
    fade.stopAlpha = 0;
    fade.duration = 1.6f;
    fade.Enable(true);  // the first fade runs as the screen first opens
    engine::Ref<Gui::GlowFade> fadeRef(&fade);
    AddZumPillButton(card, {.name = "ZumButton.Fade",
                            .style = PillStyle::White,
                            .label = "FADE",
                            .anchor = {0.5f, 1},
                            .position = {300, -335},
                            .size = {250, 112},
                            .onClick = [fadeRef] {
                                if (fadeRef) fadeRef->Enable(true);
                            }});
    AddCaption(card, "UiText.FadeCaption", "GlowFade: the glow fades out once, each time", -420);
    divider("Divider2", -460);

    // 3. A blinker on another object, switched through a GlowEnabler by the button.
    auto& bonus = AddGlowText(card, "Text.Bonus", "BONUS x2", 78, {1.0f, 0.45f, 0.75f, 1}, 0,
                              {-150, -555}, {560, 120});
    auto& bonusBlinker = bonus.Object().AddComponent<Gui::GlowBlinker>();
    bonusBlinker.text = &bonus;
    bonusBlinker.minAlpha = 40;
    bonusBlinker.maxAlpha = 240;
    bonusBlinker.stepDelta = 20;  // a quicker pulse
    bonusBlinker.SetEnabled(false);
    auto state = std::make_shared<GlowSwitchState>();
    Gui::ZumButton& button = AddZumPillButton(card, {.name = "ZumButton.GlowSwitch",
                                                     .style = PillStyle::Orange,
                                                     .label = "TURN ON",
                                                     .anchor = {0.5f, 1},
                                                     .position = {300, -555},
                                                     .size = {250, 112},
                                                     .onClick = [state] { state->Toggle(); }});
    auto& enabler = button.Object().AddComponent<Gui::GlowEnabler>();
    enabler.blinkerObject = &bonus.Object();
    state->enabler = &enabler;
    state->text = &bonus;
    state->label = LabelOf(button);
    state->status = &AddCaption(card, "UiText.EnablerStatus", "GlowEnabler: the glow is off", -640);
}

void BuildIntro(engine::GameObject& o) {
    engine::GameObject& stage = Placed(o, "Stage", {0.5f, 1}, {0, -1330}, {900, 620});
    engine::GameObject& logo = AddLogoRig(stage);
    auto& status = AddLabel(Placed(o, "UiText.IntroStatus", {0.5f, 1}, {0, -1665}, {900, 60}),
                            "Starting", {42});
    auto& replay = logo.AddComponent<IntroReplay>();
    replay.rig = logo.GetComponent<engine::anim::SkeletonRig>();
    replay.status = &status;
    replay.skipLead = INTRO_LEAD - 0.1f;
    AddCaption(o, "UiText.IntroCaption", "SkeletalAnimStarter: the intro once, then idle loops",
               -1720);
    engine::Ref<IntroReplay> replayRef(&replay);
    AddZumPillButton(o, {.name = "ZumButton.Replay",
                         .style = PillStyle::Green,
                         .label = "REPLAY INTRO",
                         .anchor = {0.5f, 1},
                         .position = {0, -1820},
                         .size = {560, 140},
                         .onClick = [replayRef] {
                             if (replayRef) replayRef->Replay();
                         }});
}

}  // namespace

void BuildGlowScreen(GuiRoot& gui) {
    engine::GameObject& o = AddWidgetScreen(
        gui, {.name = "Glow", .title = "GLOW", .hint = "Glowing texts and a skeletal intro"});
    // Laid out for a phone's 1 920 units of height; shorter screens shrink it to fit.
    engine::GameObject& column = AddFittedColumn(o, 270, 1910);
    BuildGlowCard(column);
    BuildIntro(column);
}

}  // namespace app::sampler
