// The sampler's second screen, in the style of the customise screen: a back
// button, the selected splash, a grid of splash slots (some locked), the
// progress to the next free splash and a buy button that asks first.
#include <array>

#include "app/scene/gui/UiKit.h"
#include "app/scene/sampler/SamplerScene.h"
#include "gui/GenericMsgBox.h"
#include "gui/GuiManager.h"
#include "gui/SingleScreen.h"

namespace app::sampler {

using namespace app::ui;

namespace {

struct Splash {
    const char* stain;
    engine::Color color;
    bool locked;
};

constexpr std::array<Splash, 9> SPLASHES = {{
    {"slad_0", {1.00f, 0.55f, 0.20f, 1}, false},
    {"slad_1", {0.20f, 0.85f, 0.55f, 1}, false},
    {"slad_2", {0.95f, 0.30f, 0.45f, 1}, false},
    {"slad_3", {0.35f, 0.60f, 1.00f, 1}, false},
    {"slad_4", {1.00f, 0.85f, 0.25f, 1}, false},
    {"slad_0", {0.70f, 0.40f, 0.95f, 1}, true},
    {"slad_1", {0.95f, 0.95f, 0.95f, 1}, true},
    {"slad_2", {0.25f, 0.90f, 0.95f, 1}, true},
    {"slad_3", {0.55f, 0.95f, 0.30f, 1}, true},
}};

void ConfirmPurchase() {
    Gui::GuiManager* manager = Gui::GuiManager::Instance();
    if (!manager) return;
    if (Gui::GenericMsgBox* box = manager->GetGenericDialog(true)) {
        box->SetBody("Buy a random splash colour for 500 coins?")
            .SetCancel({}, "Not now")
            .ConfirmToClose([] { ShowWaitingOverlay(0.8f); }, "Buy");
        box->Open();
    }
}

}  // namespace

void BuildSplashesScreen(GuiRoot& gui) {
    auto& screen = AddElement<Gui::SingleScreen>(*gui.screens, "SingleScreen.Splashes");
    screen.stackable = true;
    ListReusables(screen, {Gui::GuiElement::BACK_REUSABLE});
    engine::GameObject& o = AddAppearance(screen, SCREEN_APPEARANCE);

    // Header: the shared back button, title, coins. Everything below sits at fractions of
    // the height, so it fits from a tall phone (1 920 units and more) down to a tablet's
    // shorter layout (about 1 520).
    // The title starts beside the back button, so the coins fit beside it on the narrowest
    // phones (about 880 units across).
    AddLabel(Placed(o, "UiText.Title", {0, 1}, {212, -120}, {330, 100}, {0, 0.5f}), "SPLASHES",
             {56, palette::WHITE, true, engine::UiText::Align::Left});
    engine::GameObject& coins = Placed(o, "Coins", {1, 1}, {-40, -70}, {270, 100}, {1, 1});
    AddImage(coins, "panel_dark");
    AddImage(Placed(coins, "Icon", {0, 0.5f}, {56, 0}, {76, 76}), "coin").SetRaycastTarget(false);
    AddLabel(Placed(coins, "UiText.Coins", {0, 0.5f}, {106, 0}, {150, 76}, {0, 0.5f}), "1 250",
             {46, palette::WHITE, true, engine::UiText::Align::Left});

    // The selected splash.
    engine::GameObject& preview = Placed(o, "Preview", {0.5f, 0.78f}, {0, 0}, {300, 300});
    AddImage(preview, "panel_dark");
    AddImage(Placed(preview, "Stain", {0.5f, 0.5f}, {0, 0}, {250, 250}), SPLASHES[0].stain,
             SPLASHES[0].color)
        .SetRaycastTarget(false);
    AddLabel(Placed(o, "UiText.Selected", {0.5f, 0.655f}, {0, 0}, {800, 76}), "Sunset Orange",
             {54});

    // The grid, three by three, 190 wide with 20 between.
    engine::GameObject& grid = Placed(o, "Grid", {0.5f, 0.43f}, {0, 0}, {610, 610});
    for (std::size_t i = 0; i < SPLASHES.size(); ++i) {
        const Splash& s = SPLASHES[i];
        const std::size_t column = i % 3, row = i / 3;
        const float x = (static_cast<float>(column) - 1) * 210;
        const float y = (1 - static_cast<float>(row)) * 210;
        engine::GameObject& slot =
            Placed(grid, "Slot" + std::to_string(i), {0.5f, 0.5f}, {x, y}, {190, 190});
        AddImage(slot, "slot_back");
        AddButton(slot);
        AddImage(Placed(slot, "Stain", {0.5f, 0.5f}, {0, 0}, {140, 140}), s.stain,
                 s.locked ? engine::Color{s.color.r, s.color.g, s.color.b, 0.25f} : s.color)
            .SetRaycastTarget(false);
        const engine::Color frame = i == 0 ? palette::GOLD : engine::Color{0.80f, 0.85f, 0.95f, 1};
        AddImage(Stretched(slot, "Frame"), "slot_frame", frame).SetRaycastTarget(false);
        if (s.locked)
            AddImage(Placed(slot, "Padlock", {0.5f, 0.5f}, {0, 0}, {80, 80}), "padlock",
                     palette::INK_SOFT)
                .SetRaycastTarget(false);
    }

    // The progress to the next free splash.
    AddLabel(Placed(o, "UiText.Progress", {0.5f, 0.17f}, {0, 0}, {720, 56}),
             "Next free splash  62%", {38, {1, 1, 1, 0.85f}, true});
    engine::GameObject& progress = Placed(o, "Progress", {0.5f, 0.145f}, {0, -6}, {720, 36});
    AddImage(progress, "progress_back");
    engine::GameObject& fill = Stretched(progress, "Fill");
    fill.GetComponent<engine::RectTransform>()->SetAnchorMax({0.62f, 1});
    AddImage(fill, "progress_fill");

    AddPillButton(o, "Button.Buy", PillStyle::Green, "BUY FOR 500", {0.5f, 0.07f}, {0, 0},
                  {600, 150}, ConfirmPurchase);
}

}  // namespace app::sampler
