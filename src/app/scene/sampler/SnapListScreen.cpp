// The sampler's SnapList screen: two snapping lists (Gui::ScrollSnap) and the
// screen that listens to them.
//
//   a horizontal strip of splash cards  swipe it, or step it with the round arrow
//                                       buttons "ZumButton.Prev" / "ZumButton.Next";
//                                       page dots and "Selected: <name>" follow it
//   a vertical wheel of play modes      drag it up or down; the card beside it shows
//                                       the selected mode, or what unlocks it
//
// The lists tell the screen about a new selection through its selection notices
// (SingleScreen::OnScrollElementChanged), so the screen is the sampler's own
// SingleScreen kind. It sets the lists up each time it enters, keeping the
// element each had selected.
#include <array>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "app/scene/gui/GuiRoot.h"
#include "app/scene/gui/ScaleToFit.h"
#include "app/scene/gui/UiKit.h"
#include "app/scene/sampler/SamplerScene.h"
#include "app/scene/sampler/SnapFocusFade.h"
#include "app/scene/sampler/SnapStepper.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "gui/SingleScreen.h"
#include "gui/widgets/ScrollSnap.h"

namespace app::sampler {

using namespace app::ui;

namespace {

struct SplashCard {
    const char* stain;
    const char* name;
    engine::Color color;
};

constexpr std::array<SplashCard, 5> SPLASH_CARDS = {{
    {"slad_0", "Sunset Orange", {1.00f, 0.55f, 0.20f, 1}},
    {"slad_1", "Mint Green", {0.20f, 0.80f, 0.55f, 1}},
    {"slad_2", "Raspberry", {0.93f, 0.30f, 0.45f, 1}},
    {"slad_3", "Sky Blue", {0.35f, 0.60f, 1.00f, 1}},
    {"slad_4", "Lemon", {1.00f, 0.80f, 0.20f, 1}},
}};

struct PlayMode {
    const char* name;
    const char* rule;
    int unlocksAt;  // total points
};

constexpr std::array<PlayMode, 5> PLAY_MODES = {{
    {"Classic", "Arrows fly straight at the beam", 0},
    {"Sideways", "Arrows arrive in any attitude", 25},
    {"Eclipse", "Dark arrows, double points from 20", 60},
    {"Spin", "Every arrow spins in flight", 100},
    {"Cross", "The beam becomes a four-armed cross", 150},
}};

/// The total the sampler pretends the player has scored: modes 4 and 5 stay locked.
constexpr int TOTAL_POINTS = 80;

constexpr std::int32_t SPLASH_LIST = 0;
constexpr std::int32_t MODE_LIST = 1;

// Splash strip: cards 300 x 400, 340 apart, the strip as wide as the screen.
constexpr float CARD_SPACING = 340;
constexpr float STRIP_HEIGHT = 470;
// Mode wheel: rows 104 apart, five rows tall.
constexpr float ROW_SPACING = 104;
constexpr float WHEEL_WIDTH = 440;
constexpr float WHEEL_HEIGHT = 5 * ROW_SPACING;

constexpr engine::Color DOT_ON{1, 1, 1, 1};
constexpr engine::Color DOT_OFF{1, 1, 1, 0.38f};

}  // namespace

/// The screen: it listens to both lists and shows what they selected.
class SnapListScreen : public Gui::SingleScreen {
    VANTLE_COMPONENT(SnapListScreen)
  public:
    engine::Ref<Gui::ScrollSnap> splashes;
    engine::Ref<Gui::ScrollSnap> modes;
    engine::Ref<engine::UiText> selectedText;
    std::vector<engine::Ref<engine::UiImage>> dots;
    engine::Ref<Gui::ZumButton> prevButton;
    engine::Ref<Gui::ZumButton> nextButton;
    engine::Ref<engine::UiText> modeTitle;
    engine::Ref<engine::UiText> modeRule;
    engine::Ref<engine::UiText> modeStatus;
    engine::Ref<engine::UiImage> modeBadge;
    engine::Ref<engine::UiImage> modePadlock;

    void OnScrollElementChanged(std::int32_t scrollId, std::int32_t index) override {
        if (scrollId == SPLASH_LIST)
            ShowSplash(index);
        else if (scrollId == MODE_LIST)
            ShowMode(index);
    }

    void BeforeEnter() override {
        for (Gui::ScrollSnap* list : {splashes.Get(), modes.Get()}) {
            if (!list) continue;
            list->SetupElements(list == splashes.Get() ? SPLASH_LIST : MODE_LIST);
            list->SetScrollEnabled(true);
        }
        if (splashes) ShowSplash(splashes->SelectedIndex());
        if (modes) ShowMode(modes->SelectedIndex());
    }

    void AfterEnter() override {
        // The entrance zooms the screen in; the centre marks rest where they are only now.
        for (Gui::ScrollSnap* list : {splashes.Get(), modes.Get()})
            if (list && list->rectCenter) list->rectCenterPosition = list->rectCenter->WorldPivot();
    }

    void RemapReferences(engine::ReferenceRemapper& map) override {
        Gui::SingleScreen::RemapReferences(map);
        map.Remap(splashes);
        map.Remap(modes);
        map.Remap(selectedText);
        for (auto& dot : dots) map.Remap(dot);
        map.Remap(prevButton);
        map.Remap(nextButton);
        map.Remap(modeTitle);
        map.Remap(modeRule);
        map.Remap(modeStatus);
        map.Remap(modeBadge);
        map.Remap(modePadlock);
    }

  private:
    void ShowSplash(std::int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= SPLASH_CARDS.size()) return;
        if (selectedText)
            selectedText->SetText(fmt::format("Selected: {}", SPLASH_CARDS[index].name));
        for (std::size_t i = 0; i < dots.size(); ++i)
            if (engine::UiImage* dot = dots[i].Get())
                dot->SetColor(static_cast<std::int32_t>(i) == index ? DOT_ON : DOT_OFF);
        const auto last = static_cast<std::int32_t>(SPLASH_CARDS.size()) - 1;
        if (prevButton) prevButton->SetInteractable(index > 0);
        if (nextButton) nextButton->SetInteractable(index < last);
    }

    void ShowMode(std::int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= PLAY_MODES.size()) return;
        const PlayMode& mode = PLAY_MODES[index];
        const bool locked = mode.unlocksAt > TOTAL_POINTS;
        if (modeTitle) modeTitle->SetText(fmt::format("MODE {}", index + 1));
        if (modeRule) modeRule->SetText(mode.rule);
        if (modeStatus) {
            modeStatus->SetText(locked ? fmt::format("Locked: needs {} points", mode.unlocksAt)
                                       : fmt::format("Selected: {}", mode.name));
            modeStatus->SetColor(locked ? engine::Color{0.85f, 0.35f, 0.25f, 1}
                                        : engine::Color{0.16f, 0.62f, 0.38f, 1});
        }
        if (modeBadge) modeBadge->Object().SetActive(!locked);
        if (modePadlock) modePadlock->Object().SetActive(locked);
    }
};

namespace {

engine::RectTransform& Rect(engine::GameObject& o) {
    return *o.GetComponent<engine::RectTransform>();
}

/// A scroll view with a snapping list along one axis, its moving content (elements start at
/// the content's leading edge) and its centre mark. Returns the list; `content` gets the
/// content object.
Gui::ScrollSnap& AddSnapList(engine::GameObject& view, Gui::SnapDirection axis, float spacing,
                             SnapListScreen& screen, engine::GameObject*& content) {
    const bool horizontal = axis == Gui::SnapDirection::horizontal;
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(horizontal);
    scroll.SetVertical(!horizontal);
    // Content pinned to the view's left edge (or hanging from its bottom edge), so the
    // list's positions count from there.
    content = &Placed(view, "Content", horizontal ? engine::Vec2{0, 0.5f} : engine::Vec2{0.5f, 0},
                      {0, 0}, {0, 0}, horizontal ? engine::Vec2{0, 0.5f} : engine::Vec2{0.5f, 1});
    auto& mark = Placed(view, "Center", {0.5f, 0.5f}, {0, 0}, {10, 10});
    scroll.SetContent(&Rect(*content));
    auto& snap = view.AddComponent<Gui::ScrollSnap>();
    snap.snapAxis = axis;
    snap.contentsPanel = &Rect(*content);
    snap.rectCenter = &Rect(mark);
    snap.rectPanel = &scroll;
    snap.listener = &screen;
    snap.forcedContentSize = spacing;
    return snap;
}

void BuildSplashStrip(engine::GameObject& o, SnapListScreen& screen) {
    engine::GameObject& view =
        Placed(o, "ScrollSnap.Splashes", {0.5f, 1}, {0, -300}, {1080, STRIP_HEIGHT}, {0.5f, 1});
    engine::GameObject* content = nullptr;
    Gui::ScrollSnap& snap =
        AddSnapList(view, Gui::SnapDirection::horizontal, CARD_SPACING, screen, content);
    snap.minScale = 0.78f;  // the cards beside the selected one stand back
    Rect(*content).SetSizeDelta({CARD_SPACING * SPLASH_CARDS.size(), STRIP_HEIGHT});
    for (std::size_t i = 0; i < SPLASH_CARDS.size(); ++i) {
        const SplashCard& s = SPLASH_CARDS[i];
        const float x = CARD_SPACING * (static_cast<float>(i) + 0.5f);
        engine::GameObject& item =
            Placed(*content, "Item" + std::to_string(i), {0, 0.5f}, {x, 0}, {300, 400});
        item.AddComponent<engine::CanvasGroup>();
        // The card is the element's one child: the list scales it with the selection.
        engine::GameObject& card = Stretched(item, "Card");
        AddImage(card, "panel");
        AddImage(Placed(card, "Well", {0.5f, 1}, {0, -135}, {230, 210}), "panel_inset");
        AddImage(Placed(card, "Stain", {0.5f, 1}, {0, -135}, {190, 190}), s.stain, s.color);
        AddLabel(Placed(card, "UiText.Name", {0.5f, 0}, {0, 80}, {260, 60}), s.name,
                 {38, palette::INK, true});
    }
    auto& fade = view.AddComponent<SnapFocusFade>();
    fade.snap = &snap;
    fade.fadePerElement = 0.4f;
    auto& stepper = view.AddComponent<SnapStepper>();
    stepper.snap = &snap;
    screen.splashes = &snap;

    // The dots and the arrows that step the strip.
    constexpr float DOTS_Y = -820;
    constexpr float DOT = 52;  // size and spacing
    const float dotsWidth = DOT * static_cast<float>(SPLASH_CARDS.size() - 1);
    for (std::size_t i = 0; i < SPLASH_CARDS.size(); ++i) {
        const float x = -dotsWidth / 2 + DOT * static_cast<float>(i);
        engine::GameObject& dot =
            Placed(o, "Dot" + std::to_string(i), {0.5f, 1}, {x, DOTS_Y}, {DOT, DOT});
        engine::UiImage& image = AddImage(dot, "burst_particle", i == 0 ? DOT_ON : DOT_OFF);
        image.SetRaycastTarget(false);
        screen.dots.emplace_back(&image);
    }
    engine::Ref<SnapStepper> step(&stepper);
    Gui::ZumButton& prev = AddZumRoundButton(o, {.name = "ZumButton.Prev",
                                                 .icon = "icon_back",
                                                 .secondary = true,
                                                 .anchor = {0.5f, 1},
                                                 .position = {-260, DOTS_Y},
                                                 .diameter = 120,
                                                 .onClick = [step] {
                                                     if (step) step->Step(-1);
                                                 }});
    Gui::ZumButton& next = AddZumRoundButton(o, {.name = "ZumButton.Next",
                                                 .icon = "icon_back",
                                                 .secondary = true,
                                                 .anchor = {0.5f, 1},
                                                 .position = {260, DOTS_Y},
                                                 .diameter = 120,
                                                 .onClick = [step] {
                                                     if (step) step->Step(1);
                                                 }});
    // The back glyph turned round points forward (graphics turn with their object).
    if (engine::GameObject* icon = next.Object().FindChild("Icon")) icon->SetLocalRotation(180);
    prev.alphaForNonInteractable = next.alphaForNonInteractable = 0.4f;
    screen.prevButton = &prev;
    screen.nextButton = &next;

    auto& selected = AddLabel(Placed(o, "UiText.Selected", {0.5f, 1}, {0, -935}, {900, 70}),
                              "Selected: Sunset Orange", {50});
    screen.selectedText = &selected;
    AddLabel(Placed(o, "UiText.SplashesCaption", {0.5f, 1}, {0, -1000}, {960, 50}),
             "ScrollSnap, horizontal: swipe, or step with the arrows",
             {34, {1, 1, 1, 0.75f}, false});
}

void BuildModeWheel(engine::GameObject& o, SnapListScreen& screen) {
    engine::GameObject& card =
        Placed(o, "ModesCard", {0.5f, 1}, {0, -1080}, {960, WHEEL_HEIGHT + 80}, {0.5f, 1});
    AddImage(card, "panel");
    // The band the selected row rests in, behind the wheel.
    AddImage(Placed(card, "Band", {0, 0.5f}, {40 + WHEEL_WIDTH / 2, 0}, {WHEEL_WIDTH, 112}),
             "panel_inset");

    engine::GameObject& view = Placed(card, "ScrollSnap.Modes", {0, 0.5f},
                                      {40 + WHEEL_WIDTH / 2, 0}, {WHEEL_WIDTH, WHEEL_HEIGHT});
    engine::GameObject* content = nullptr;
    Gui::ScrollSnap& snap =
        AddSnapList(view, Gui::SnapDirection::vertical, ROW_SPACING, screen, content);
    snap.scalingEnabled = true;
    snap.minScale = 0.8f;
    Rect(*content).SetSizeDelta({WHEEL_WIDTH, ROW_SPACING * PLAY_MODES.size()});
    for (std::size_t i = 0; i < PLAY_MODES.size(); ++i) {
        const PlayMode& mode = PLAY_MODES[i];
        const float y = -ROW_SPACING * (static_cast<float>(i) + 0.5f);
        engine::GameObject& item = Placed(*content, "Item" + std::to_string(i), {0.5f, 1}, {0, y},
                                          {WHEEL_WIDTH, ROW_SPACING});
        item.AddComponent<engine::CanvasGroup>();
        engine::GameObject& row = Stretched(item, "Row");
        AddLabel(Placed(row, "UiText.Number", {0, 0.5f}, {60, 0}, {80, 80}), std::to_string(i + 1),
                 {50, palette::INK_SOFT, true});
        AddLabel(Placed(row, "UiText.Name", {0, 0.5f}, {120, 0}, {260, 80}, {0, 0.5f}), mode.name,
                 {50, palette::INK, true, engine::UiText::Align::Left});
        if (mode.unlocksAt > TOTAL_POINTS)
            AddImage(Placed(row, "Padlock", {1, 0.5f}, {-55, 0}, {54, 54}), "padlock",
                     palette::INK_SOFT)
                .SetRaycastTarget(false);
    }
    auto& fade = view.AddComponent<SnapFocusFade>();
    fade.snap = &snap;
    fade.fadePerElement = 0.38f;
    snap.SetSelectedIndex(2);  // a mode in the middle: the wheel shows rows on both sides
    screen.modes = &snap;

    // What the selected mode is, beside the wheel.
    constexpr float DETAIL_X = 40 + WHEEL_WIDTH + 30;
    constexpr float DETAIL_W = 960 - DETAIL_X - 40;
    AddFill(Placed(card, "Divider", {0, 0.5f}, {DETAIL_X - 16, 0}, {4, WHEEL_HEIGHT - 60}),
            {0.85f, 0.88f, 0.94f, 1});
    engine::GameObject& badge =
        Placed(card, "Badge", {0, 0.5f}, {DETAIL_X + DETAIL_W / 2, 150}, {110, 110});
    auto& star = AddImage(badge, "icon_star", palette::GOLD);
    star.SetRaycastTarget(false);
    screen.modeBadge = &star;
    engine::GameObject& lock =
        Placed(card, "Lock", {0, 0.5f}, {DETAIL_X + DETAIL_W / 2, 150}, {100, 100});
    auto& padlock = AddImage(lock, "padlock", palette::INK_SOFT);
    padlock.SetRaycastTarget(false);
    screen.modePadlock = &padlock;
    screen.modeTitle = &AddLabel(
        Placed(card, "UiText.ModeTitle", {0, 0.5f}, {DETAIL_X + DETAIL_W / 2, 55}, {DETAIL_W, 70}),
        "MODE 1", {48, palette::INK, true});
    screen.modeRule = &AddLabel(
        Placed(card, "UiText.ModeRule", {0, 0.5f}, {DETAIL_X + DETAIL_W / 2, -45}, {DETAIL_W, 120}),
        PLAY_MODES[0].rule, {34, palette::INK_SOFT, false});
    screen.modeStatus = &AddLabel(Placed(card, "UiText.ModeStatus", {0, 0.5f},
                                         {DETAIL_X + DETAIL_W / 2, -160}, {DETAIL_W, 90}),
                                  "", {34, palette::INK, true});

    AddLabel(Placed(o, "UiText.ModesCaption", {0.5f, 1}, {0, -1710}, {960, 50}),
             "ScrollSnap, vertical: drag the wheel up or down", {34, {1, 1, 1, 0.75f}, false});
}

}  // namespace

void BuildSnapListScreen(GuiRoot& gui) {
    // The frame AddWidgetScreen makes, on the sampler's own screen kind.
    auto& screen = AddElement<SnapListScreen>(*gui.screens, "SingleScreen.SnapList");
    screen.stackable = true;
    ListReusables(screen, {Gui::GuiElement::BACK_REUSABLE});
    engine::GameObject& o = AddAppearance(screen, SCREEN_APPEARANCE);
    AddLabel(Placed(o, "UiText.Title", {0.5f, 1}, {0, -120}, {700, 100}), "SNAP LIST", {66});
    AddLabel(Placed(o, "UiText.Hint", {0.5f, 1}, {0, -220}, {900, 60}),
             "Swipe: the list settles on an item", {36, {1, 1, 1, 0.75f}, false});

    // Laid out for a phone's 1 920 units of height; shorter screens shrink it to fit.
    engine::GameObject& column = AddFittedColumn(o, 270, 1760);
    BuildSplashStrip(column, screen);
    BuildModeWheel(column, screen);
}

}  // namespace app::sampler
