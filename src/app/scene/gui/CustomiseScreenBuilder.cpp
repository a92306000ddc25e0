#include "app/scene/gui/CustomiseScreenBuilder.h"

#include <fmt/format.h>

#include <string>

#include "app/scene/gui/BannerSpace.h"
#include "app/scene/gui/ButtonRow.h"
#include "app/scene/gui/GridLayout.h"
#include "app/scene/gui/ScrollBounds.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "meta/customise/SplashUnlockableSlot.h"
#include "meta/inventory/ItemSetNames.h"
#include "services/GuiEventListener.h"
#include "services/StringGuiEventListener.h"

namespace app::ui {

using ZUM::Inventory::ItemSets;
using ZUM::Inventory::SplashUnlockableSlot;
using ZUM::Inventory::UnlockableSlot;
using ZUM::Inventory::VantleCustomiseSingleScreen;

namespace {

// Scene values: layout units of the 1080 x 1920 reference screen, colours as RGBA.
namespace look {
// Header: title and coins on the top bar, the tabs below them.
constexpr float HEADER_HEIGHT = 400;
constexpr engine::Color HEADER_COLOR{0.09f, 0.13f, 0.27f, 1};
constexpr engine::Vec2 TITLE_POSITION{212, -120};  // beside the shared back button
constexpr engine::Vec2 TITLE_SIZE{330, 100};       // best fit shrinks the title on narrow phones
constexpr int TITLE_TEXT = 60;
constexpr engine::Vec2 COINS_POSITION{-40, -70};  // from the top right corner
constexpr engine::Vec2 COINS_SIZE{280, 100};
constexpr int COINS_TEXT = 48;
constexpr engine::Vec2 TAB_POSITION{0, -320};
constexpr engine::Vec2 TAB_SIZE{340, 96};
constexpr int TAB_TEXT = 40;
constexpr engine::Color TAB_TEXT_COLOR{0.09f, 0.13f, 0.27f, 1};
// The grid of slots.
constexpr int GRID_COLUMNS = 4;
constexpr engine::Vec2 CELL_SIZE{228, 228};
constexpr engine::Vec2 CELL_SPACING{24, 24};
constexpr float GRID_PADDING = 28;
constexpr float GRID_SIDE_MARGIN = 40;
// The bottom panel.
constexpr float PANEL_HEIGHT = 480;
constexpr float PANEL_OVERHANG = 80;          // the card reaches below the screen: no lower corners
constexpr engine::Vec2 BUY_POSITION{0, 340};  // from the bottom centre
constexpr float BUTTON_SIDE_MARGIN = 70;      // the panel's buttons span the width between
constexpr float BUY_HEIGHT = 160;
constexpr engine::Vec2 PRICE_SIZE{230, 110};
constexpr float PRICE_INSET = 24;  // the price tag from the button's right end, inside its cap
constexpr int PRICE_TEXT = 58;
constexpr engine::Vec2 HINT_POSITION{0, 232};
constexpr float HINT_HEIGHT = 50;
constexpr int HINT_TEXT = 34;
constexpr engine::Color HINT_COLOR{0.75f, 0.22f, 0.22f, 1};
constexpr engine::Vec2 ADVERT_POSITION{0, 120};
constexpr float ADVERT_HEIGHT = 140;
constexpr float ADVERT_ICON = 84;
constexpr int ADVERT_TEXT = 46;
constexpr int COOLDOWN_TEXT = 38;
constexpr engine::Color COOLDOWN_INK{0.55f, 0.36f, 0.12f, 1};  // dark amber on the faded button
// A slot.
constexpr float SLOT_STAIN = 176;         // the unlocked splash
constexpr float SLOT_STAIN_LOCKED = 150;  // the locked splash, faded
constexpr float LOCKED_ALPHA = 0.32f;
constexpr float PADLOCK_SIZE = 74;
constexpr float MARKER_SIZE = 36;
constexpr float MARKER_SPACING = 4;
constexpr float MARKERS_FROM_BOTTOM = 32;
constexpr float FRAME_OUTSET = 10;  // the selection and highlight frames reach past the card
constexpr engine::Color SELECTED{1.0f, 0.80f, 0.25f, 1};
constexpr engine::Color UNLOCKED{0.85f, 0.92f, 1.0f, 1};
// Locked slots show the highlight frame in this tint too: keep it light.
constexpr engine::Color LOCKED{0.80f, 0.88f, 1.0f, 1};
constexpr engine::Color HIGHLIGHTED{0.45f, 1.0f, 0.95f, 1};
}  // namespace look

engine::RectTransform& Rect(engine::GameObject& o) {
    return *o.GetComponent<engine::RectTransform>();
}

/// Makes `o` (placed at the bottom or top centre) as wide as its parent less `margin` a side.
void SpanWidth(engine::GameObject& o, float margin) {
    engine::RectTransform& r = Rect(o);
    r.SetAnchorMin({0, r.AnchorMin().y});
    r.SetAnchorMax({1, r.AnchorMax().y});
    r.SetSizeDelta({-2 * margin, r.SizeDelta().y});
}

/// A child filling `parent`, grown by `outset` on every side.
engine::GameObject& Outset(engine::GameObject& parent, std::string name, float outset) {
    engine::GameObject& o = Stretched(parent, std::move(name));
    Rect(o).SetOffsetMin({-outset, -outset});
    Rect(o).SetOffsetMax({outset, outset});
    return o;
}

/// A listener of `eventName` on `object` passing the text to `handler`.
template <class Handler>
void ListenText(engine::GameObject& object, std::string eventName, Handler handler) {
    auto& listener = object.AddComponent<StringGuiEventListener>();
    listener.updateEventName = std::move(eventName);
    listener.guiEvent.Add(std::move(handler));
}

/// A listener of `eventName` on `object` calling `handler` (the text is ignored).
template <class Handler>
void ListenSignal(engine::GameObject& object, std::string eventName, Handler handler) {
    auto& listener = object.AddComponent<GuiEventListener>();
    listener.updateEventName = std::move(eventName);
    listener.guiEvent.Add(std::move(handler));
}

/// The slot template: the card (the tap), the splash and its locked look, the part markers
/// with the padlock, the frame and the featured cell's corners.
engine::GameObject& BuildSplashSlot(engine::Scene& scene) {
    engine::Engine& engine = scene.GetEngine();
    engine::GameObject& slotObject = scene.CreateTemplate("SplashSlot");
    slotObject.AddComponent<engine::RectTransform>().SetSizeDelta(look::CELL_SIZE);
    auto& slot = slotObject.AddComponent<SplashUnlockableSlot>();
    slot.progressFilledSprite = UiSprite(engine, "part_filled");
    slot.progressEmptySprite = UiSprite(engine, "part_empty");
    slot.spriteSelected = UiSprite(engine, "slot_frame_selected");
    slot.spriteHighlighted = UiSprite(engine, "slot_frame_highlight");
    slot.selectedColor = look::SELECTED;
    slot.unlockedColor = look::UNLOCKED;
    slot.lockedColor = look::LOCKED;
    slot.highlightedColor = look::HIGHLIGHTED;

    // The repaint bindings: the copies' listeners call the copies' slots.
    ListenText(
        slotObject, "UnlockableModified",
        engine::Callback<const std::string&>::Bind(slot, &UnlockableSlot::OnUnlockableChanged));
    ListenText(
        slotObject, "UnlockableHighlighted",
        engine::Callback<const std::string&>::Bind(slot, &UnlockableSlot::OnUnlockableHighlighted));
    ListenSignal(slotObject, "UnlockablesRepaint",
                 engine::Callback<>::Bind(slot, &UnlockableSlot::OnRepaint));

    AddImage(Outset(slotObject, "UiImage.Back", look::FRAME_OUTSET), "slot_back")
        .SetRaycastTarget(false);
    engine::GameObject& card = Stretched(slotObject, "ZumButton.Item");
    AddImage(card, "slot_back");
    auto& tap = card.AddComponent<Gui::ZumButton>();
    tap.onClick.Add(engine::Callback<>::Bind(slot, &UnlockableSlot::OnClickAction));

    AddImage(Placed(slotObject, "UiImage.Item", {0.5f, 0.5f}, {0, 0},
                    {look::SLOT_STAIN, look::SLOT_STAIN}),
             "slad_0")
        .SetRaycastTarget(false);
    engine::GameObject& locked = Placed(slotObject, "UiImage.Item.Locked", {0.5f, 0.5f}, {0, 10},
                                        {look::SLOT_STAIN_LOCKED, look::SLOT_STAIN_LOCKED});
    locked.AddComponent<engine::CanvasGroup>().SetAlpha(look::LOCKED_ALPHA);
    AddImage(locked, "slad_0").SetRaycastTarget(false);

    engine::GameObject& progress = Stretched(slotObject, "RectTransform.ProgressDefault");
    AddImage(Placed(progress, "Padlock", {0.5f, 0.5f}, {0, 14},
                    {look::PADLOCK_SIZE, look::PADLOCK_SIZE}),
             "padlock")
        .SetRaycastTarget(false);
    engine::GameObject& markers =
        Placed(progress, "Markers", {0.5f, 0}, {0, look::MARKERS_FROM_BOTTOM},
               {look::CELL_SIZE.x, look::MARKER_SIZE});
    markers.AddComponent<ButtonRow>().spacing = look::MARKER_SPACING;
    for (int i = 0; i < UnlockableSlot::PARTS_MAX_VISIBLE; ++i)
        AddImage(Placed(markers, fmt::format("UiImage.Status.{0}", i), {0.5f, 0.5f}, {0, 0},
                        {look::MARKER_SIZE, look::MARKER_SIZE}),
                 "part_empty")
            .SetRaycastTarget(false);

    AddImage(Outset(slotObject, "UiImage.Frame", look::FRAME_OUTSET), "slot_frame_selected")
        .SetRaycastTarget(false);
    AddImage(Outset(slotObject, "UiImage.Corners", look::FRAME_OUTSET + 8), "slot_corners",
             palette::GOLD)
        .SetRaycastTarget(false);
    return slotObject;
}

/// The scroll view between the header and the bottom panel, and the grid it moves.
engine::GameObject& BuildGrid(engine::GameObject& content) {
    engine::GameObject& view = Stretched(content, "ScrollRect.Grid");
    Rect(view).SetOffsetMin({0, look::PANEL_HEIGHT});
    Rect(view).SetOffsetMax({0, -look::HEADER_HEIGHT});
    AddFill(view, {0, 0, 0, 0});  // catches the drags that start between the slots
    // Rows scrolled past the header or the bottom panel are cut off at the view's edges (and
    // take no taps there), as the privacy policy's text is.
    view.AddComponent<engine::RectMask>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    engine::GameObject& grid = Placed(view, "Grid", {0.5f, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    SpanWidth(grid, 0);
    auto& layout = grid.AddComponent<GridLayout>();
    layout.columns = look::GRID_COLUMNS;
    layout.cellSize = look::CELL_SIZE;
    layout.spacing = look::CELL_SPACING;
    layout.padding = look::GRID_PADDING;
    layout.sideMargin = look::GRID_SIDE_MARGIN;
    scroll.SetContent(&Rect(grid));
    view.AddComponent<ScrollBounds>();
    return grid;
}

void BuildHeader(engine::GameObject& content, VantleCustomiseSingleScreen& screen) {
    engine::GameObject& header =
        Placed(content, "Header", {0.5f, 1}, {0, 0}, {0, look::HEADER_HEIGHT}, {0.5f, 1});
    SpanWidth(header, 0);
    AddFill(header, look::HEADER_COLOR);
    AddLabel(
        Placed(header, "UiText.Title", {0, 1}, look::TITLE_POSITION, look::TITLE_SIZE, {0, 0.5f}),
        "{Customise}", {look::TITLE_TEXT, palette::WHITE, true, engine::UiText::Align::Left});

    engine::GameObject& coins =
        Placed(header, "Coins", {1, 1}, look::COINS_POSITION, look::COINS_SIZE, {1, 1});
    AddImage(coins, "panel_dark").SetRaycastTarget(false);
    engine::GameObject& amountObject = Stretched(coins, "UiText.Coins");
    Rect(amountObject).SetOffsetMin({24, 0});
    Rect(amountObject).SetOffsetMax({-24, 0});
    auto& amount = AddLabel(amountObject, "0", {look::COINS_TEXT});
    amount.SetWrap(false);
    ListenText(amountObject, "GlobalCoinsUpdate",
               [label = engine::Ref<engine::UiText>(amount)](const std::string& text) {
                   if (engine::UiText* l = label.Get()) l->SetText(text);
               });

    for (ItemSets set : ZUM::Inventory::ALL_ITEM_SETS) {
        const std::string name(ZUM::Inventory::ItemSetName(set));
        engine::GameObject& tab = Placed(header, fmt::format("ZumButton.Tab.{}", name), {0.5f, 1},
                                         look::TAB_POSITION, look::TAB_SIZE);
        AddImage(tab, "panel");  // white when its set is shown, clear otherwise
        AddLabel(Stretched(tab, "UiText.Label"), "{Splashes}",
                 {look::TAB_TEXT, look::TAB_TEXT_COLOR});
        EnsureTouchArea(tab, look::TAB_SIZE);
        tab.AddComponent<Gui::ZumButton>().onClick.Add(
            [target = engine::Ref<VantleCustomiseSingleScreen>(screen), set] {
                if (auto* s = target.Get()) s->SelectTab(set);
            });
    }
}

/// The advert button: its label while the route is open, the timer while it rests.
void BuildAdvertButton(engine::GameObject& panel, VantleCustomiseSingleScreen& screen) {
    Gui::ZumButton& button = AddZumPillButton(panel, {.name = "ZumButton.UnlockPart",
                                                      .style = PillStyle::Orange,
                                                      .label = "",
                                                      .anchor = {0.5f, 0},
                                                      .position = look::ADVERT_POSITION,
                                                      .size = {0, look::ADVERT_HEIGHT},
                                                      .onClick = {},
                                                      .labelName = "Content"});
    SpanWidth(button.Object(), look::BUTTON_SIDE_MARGIN);
    button.onClick.Add(
        engine::Callback<>::Bind(screen, &VantleCustomiseSingleScreen::UnlockRandomPartClick));
    // The advert takes the click over: the unlock runs only once an advert was watched to
    // its end. No reward dialog: the roulette that follows shows what was won.
    auto& advert = button.Object().AddComponent<ZUM::Services::Ads::ZumRewardedAdComponent>();
    advert.SetShowDialogAboutPrizeBeforeAction(false).SetInternalGivePrize(false);
    screen.rewardedAdComponent = engine::Ref<ZUM::Services::Ads::ZumRewardedAdComponent>(advert);
    engine::GameObject& face = *button.Object().FindChild("Content");

    engine::GameObject& ready = Stretched(face, "WatchReady");
    AddImage(Placed(ready, "Icon", {0, 0.5f}, {70, 0}, {look::ADVERT_ICON, look::ADVERT_ICON}),
             "icon_advert")
        .SetRaycastTarget(false);
    engine::GameObject& readyText = Stretched(ready, "UiText.WatchLabel");
    Rect(readyText).SetOffsetMin({130, 0});
    AddLabel(readyText, "{UnlockPart}", {look::ADVERT_TEXT}).SetWrap(false);
    screen.watchAdReadyTransform = engine::Ref<engine::GameObject>(ready);

    // The timer sits over the resting (faded) button, not in it, so it stays readable.
    engine::GameObject& cooldown =
        Placed(panel, "WatchCooldown", {0.5f, 0}, look::ADVERT_POSITION, {0, look::ADVERT_HEIGHT});
    SpanWidth(cooldown, look::BUTTON_SIDE_MARGIN);
    AddImage(Placed(cooldown, "Icon", {0, 0.5f}, {70, 4}, {look::ADVERT_ICON, look::ADVERT_ICON}),
             "icon_advert", look::COOLDOWN_INK)
        .SetRaycastTarget(false);
    AddLabel(
        Placed(cooldown, "UiText.CooldownLabel", {0.5f, 0.5f}, {-150, 4}, {420, 80}, {0.5f, 0.5f}),
        "{NextPartIn}",
        {look::COOLDOWN_TEXT, look::COOLDOWN_INK, true, engine::UiText::Align::Right})
        .SetWrap(false);
    AddLabel(Placed(cooldown, "UiText.Cooldown", {0.5f, 0.5f}, {180, 4}, {200, 90}, {0.5f, 0.5f}),
             "", {look::ADVERT_TEXT, look::COOLDOWN_INK, true, engine::UiText::Align::Left})
        .SetWrap(false);
    cooldown.SetActive(false);
    screen.watchAdCooldownTransform = engine::Ref<engine::GameObject>(cooldown);
}

engine::GameObject& BuildBottomPanel(engine::GameObject& content,
                                     VantleCustomiseSingleScreen& screen) {
    engine::GameObject& panel = Stretched(content, "Panel.splashes");
    Rect(panel).SetAnchorMax({1, 0});
    Rect(panel).SetOffsetMax({0, look::PANEL_HEIGHT});
    engine::GameObject& card = Stretched(panel, "Card");
    Rect(card).SetOffsetMin({-40, -look::PANEL_OVERHANG});
    Rect(card).SetOffsetMax({40, 0});
    AddImage(card, "panel");  // opaque: rows scrolled down go under it

    Gui::ZumButton& buy = AddZumPillButton(panel, {.name = "ZumButton.BuyRandom",
                                                   .style = PillStyle::Green,
                                                   .label = "{UnlockRandom}",
                                                   .anchor = {0.5f, 0},
                                                   .position = look::BUY_POSITION,
                                                   .size = {0, look::BUY_HEIGHT},
                                                   .onClick = {},
                                                   .labelName = "UiText.BuyLabel"});
    SpanWidth(buy.Object(), look::BUTTON_SIDE_MARGIN);
    buy.onClick.Add(
        engine::Callback<>::Bind(screen, &VantleCustomiseSingleScreen::UnlockRandomItemClick));
    engine::GameObject& label = *buy.Object().FindChild("UiText.BuyLabel");
    auto* labelRect = label.GetComponent<engine::RectTransform>();
    labelRect->SetOffsetMax({-look::PRICE_SIZE.x - 24 - look::PRICE_INSET, -4});
    // The price sits on the button beside its label: a coin and the amount.
    engine::GameObject& price = Placed(label, "PriceTag", {1, 0.5f}, {look::PRICE_SIZE.x + 24, 0},
                                       look::PRICE_SIZE, {1, 0.5f});
    AddImage(price, "panel_dark").SetRaycastTarget(false);
    AddImage(Placed(price, "Icon", {0, 0.5f}, {50, 0}, {66, 66}), "coin").SetRaycastTarget(false);
    engine::GameObject& priceText = Stretched(price, "UiText.Price");
    Rect(priceText).SetOffsetMin({86, 0});
    Rect(priceText).SetOffsetMax({-14, 0});
    AddLabel(priceText, "", {look::PRICE_TEXT}).SetWrap(false);
    screen.buyButton = engine::Ref<Gui::ZumButton>(buy);

    engine::GameObject& hintObject =
        Placed(panel, "UiText.BuyHint", {0.5f, 0}, look::HINT_POSITION, {0, look::HINT_HEIGHT});
    SpanWidth(hintObject, look::BUTTON_SIDE_MARGIN);
    auto& hint = AddLabel(hintObject, "", {look::HINT_TEXT, look::HINT_COLOR, true});
    screen.buyHint = engine::Ref<engine::UiText>(hint);

    BuildAdvertButton(panel, screen);
    return panel;
}

}  // namespace

VantleCustomiseSingleScreen& BuildCustomiseScreen(GuiRoot& gui) {
    engine::Scene& scene = gui.root->GetScene();
    auto& screen = AddElement<VantleCustomiseSingleScreen>(
        *gui.screens, fmt::format("SingleScreen.{}", CUSTOMISE_SCREEN));
    screen.stackable = true;
    ListReusables(screen, {Gui::GuiElement::BACK_REUSABLE});
    engine::GameObject& content = AddAppearance(screen, SCREEN_APPEARANCE);

    // The screen's own backdrop: over a playfield (the game's menu) nothing shows through.
    AddImage(Stretched(content, "Backdrop"), "background");
    // Everything else stays above the advert banner's strip.
    engine::GameObject& body = AddBannerSafeBody(content);
    // Drawn in this order: the grid first, then the opaque header and panel over it.
    engine::GameObject& grid = BuildGrid(body);
    BuildHeader(body, screen);
    engine::GameObject& panel = BuildBottomPanel(body, screen);

    screen.gridTransform = engine::Ref<engine::GameObject>(grid);
    screen.items.push_back({ItemSets::splashes,
                            engine::Ref<engine::GameObject>(BuildSplashSlot(scene)),
                            engine::Ref<engine::GameObject>(panel)});

    // The screen's own bindings (while it is shown).
    engine::GameObject& self = screen.Object();
    ListenSignal(
        self, "UnlockableHighlighted",
        engine::Callback<>::Bind(screen, &VantleCustomiseSingleScreen::PlayRandomizationSound));
    ListenSignal(self, "GlobalCoinsUpdate",
                 engine::Callback<>::Bind(screen, &VantleCustomiseSingleScreen::RefreshBuyButton));
    ListenSignal(self, "UnlockableModified",
                 engine::Callback<>::Bind(screen, &VantleCustomiseSingleScreen::RefreshBuyButton));
    ListenSignal(
        self, "RewardedButtonUpdate",
        engine::Callback<>::Bind(screen, &VantleCustomiseSingleScreen::RefreshBottomPanel));
    return screen;
}

}  // namespace app::ui
