// The sampler's main menu: the title over the beam at rest, the coins and the
// best score, a big PLAY button (a short wait, then the splashes screen) and
// round buttons for the splashes screen, the widget gallery, the settings popup
// and a message box.
#include "app/scene/gui/CustomiseScreenBuilder.h"
#include "app/scene/gui/UiKit.h"
#include "app/scene/sampler/SamplerScene.h"
#include "gui/GuiManager.h"
#include "gui/SingleScreen.h"

namespace app::sampler {

using namespace app::ui;

namespace {

Gui::GuiManager* Manager() {
    return Gui::GuiManager::Instance();
}

/// A round button with its caption below it.
void AddMenuButton(engine::GameObject& parent, const std::string& name, const char* icon,
                   const std::string& caption, float x, std::function<void()> onClick) {
    AddRoundButton(parent, {.name = "Button." + name,
                            .icon = icon,
                            .secondary = true,
                            .anchor = {0.5f, 0.5f},
                            .position = {x, 40},
                            .diameter = 160,
                            .onClick = std::move(onClick)});
    engine::GameObject& text =
        Placed(parent, "UiText." + name + "Caption", {0.5f, 0.5f}, {x, -90}, {220, 60});
    AddLabel(text, caption, {38, palette::WHITE, true});
}

}  // namespace

void BuildMainMenuScreen(GuiRoot& gui) {
    auto& screen = AddElement<Gui::SingleScreen>(*gui.screens, "SingleScreen.MainMenu");
    screen.stackable = true;
    engine::GameObject& o = AddAppearance(screen, SCREEN_APPEARANCE);

    // Coins, top right.
    engine::GameObject& coins = Placed(o, "Coins", {1, 1}, {-40, -50}, {330, 110}, {1, 1});
    AddImage(coins, "panel_dark");
    AddImage(Placed(coins, "Icon", {0, 0.5f}, {62, 0}, {84, 84}), "coin").SetRaycastTarget(false);
    engine::GameObject& amount =
        Placed(coins, "UiText.Coins", {0, 0.5f}, {120, 0}, {190, 80}, {0, 0.5f});
    AddLabel(amount, "1 250", {50, palette::WHITE, true, engine::UiText::Align::Left});

    // Title.
    AddLabel(Placed(o, "UiText.Title", {0.5f, 1}, {0, -330}, {820, 230}), "VANTLE", {200});
    AddLabel(Placed(o, "UiText.Subtitle", {0.5f, 1}, {0, -470}, {900, 70}), "FRAMEWORK SAMPLER",
             {44, {1, 1, 1, 0.72f}, true});

    // The beam at rest, with a splash behind it.
    engine::GameObject& stage = Placed(o, "Stage", {0.5f, 0.56f}, {0, 0}, {760, 760});
    AddImage(Placed(stage, "Splash", {0.5f, 0.5f}, {-60, 40}, {420, 420}), "slad_2",
             {1.0f, 0.55f, 0.2f, 0.85f})
        .SetRaycastTarget(false);
    engine::GameObject& beam = Placed(stage, "Beam", {0.5f, 0.5f}, {0, 0}, {720, 56});
    beam.SetLocalRotation(24);
    AddImage(beam, "beam").SetRaycastTarget(false);
    AddImage(Placed(stage, "Hub", {0.5f, 0.5f}, {0, 0}, {84, 84}), "beam_pivot")
        .SetRaycastTarget(false);
    engine::GameObject& arrow = Placed(stage, "Arrow", {0.5f, 0.5f}, {-250, -270}, {176, 56});
    arrow.SetLocalRotation(48);
    AddImage(arrow, "arrow").SetRaycastTarget(false);
    // The tip sits at the shaft's end, along the arrow's direction (rectangles do not turn).
    engine::GameObject& tip =
        Placed(stage, "Tip", {0.5f, 0.5f}, {-250 + 114 * 0.669f, -270 + 114 * 0.743f}, {56, 48});
    tip.SetLocalRotation(48);
    AddImage(tip, "arrow_tip").SetRaycastTarget(false);

    // Best score.
    engine::GameObject& best = Placed(o, "Best", {0.5f, 0.335f}, {0, 0}, {420, 80});
    AddImage(Placed(best, "Icon", {0, 0.5f}, {40, 0}, {70, 70}), "icon_star", palette::GOLD)
        .SetRaycastTarget(false);
    AddLabel(Placed(best, "UiText.Best", {0, 0.5f}, {95, 0}, {320, 80}, {0, 0.5f}), "BEST  128",
             {50, palette::WHITE, true, engine::UiText::Align::Left});

    // PLAY, then the round buttons.
    AddPillButton(o, {.name = "Button.Play",
                      .style = PillStyle::Orange,
                      .label = "PLAY",
                      .anchor = {0.5f, 0.25f},
                      .position = {0, 0},
                      .size = {620, 180},
                      .onClick = [] {
                          ShowWaitingOverlay(1.2f, [] {
                              if (auto* m = Manager()) m->Open(ui::CUSTOMISE_SCREEN, {});
                          });
                      }});
    engine::GameObject& row = Placed(o, "MenuButtons", {0.5f, 0.1f}, {0, 0}, {900, 300});
    AddMenuButton(row, "Splashes", "icon_customise", "Splashes", -330, [] {
        if (auto* m = Manager()) m->Open(ui::CUSTOMISE_SCREEN, {});
    });
    AddMenuButton(row, "Widgets", "icon_star", "Widgets", -110, [] {
        if (auto* m = Manager()) m->Open("Widgets", {});
    });
    AddMenuButton(row, "Settings", "icon_settings", "Settings", 110, [] {
        if (auto* m = Manager()) m->OpenPopup("Settings");
    });
    AddMenuButton(row, "About", "icon_info", "About", 330, [] { ShowMessageDialog(); });
}

}  // namespace app::sampler
