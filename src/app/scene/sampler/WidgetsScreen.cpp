// The sampler's widget gallery: one card per widget family, each opening that
// family's screen, and a popup that does not blur what lies below.
#include "app/scene/gui/UiKit.h"
#include "app/scene/sampler/SamplerScene.h"
#include "gui/GuiManager.h"

namespace app::sampler {

using namespace app::ui;

namespace {

struct Family {
    const char* screen;  // the screen it opens ("" for the popup)
    const char* icon;
    const char* title;
    const char* subtitle;
};

constexpr Family FAMILIES[] = {
    {"Buttons", "icon_play", "Buttons", "Four states, effects, locked clicks"},
    {"Counters", "icon_coin", "Counters and bars", "Easing counters, progress bars"},
    {"SnapList", "icon_customise", "Snap list", "Swipe lists that settle on an item"},
    {"Glow", "icon_star", "Glow and intro", "Glowing texts, a skeletal intro"},
    {"Adverts", "icon_advert", "Adverts", "Test adverts, the rewarded button"},
    {"", "icon_info", "Popup without blur", "A popup over the screen as it is"},
};

void OpenFamily(const Family& family) {
    Gui::GuiManager* manager = Gui::GuiManager::Instance();
    if (!manager) return;
    if (*family.screen)
        manager->Open(family.screen, {});
    else
        manager->OpenPopup("Notice");
}

}  // namespace

void BuildWidgetsScreen(GuiRoot& gui) {
    engine::GameObject& o = AddWidgetScreen(
        gui,
        {.name = "Widgets", .title = "WIDGETS", .hint = "Every element of the framework, to try"});
    // Six cards of 180 from 300 below the top, 195 apart: they end 1 455 down, so they fit
    // the shortest layout a tablet gets (about 1 500 units).
    constexpr float CARD_HEIGHT = 180;
    constexpr float CARD_PITCH = 195;
    float y = -300;
    for (const Family& family : FAMILIES) {
        const std::string name = *family.screen ? family.screen : "Notice";
        engine::GameObject& card =
            Placed(o, "Button." + name, {0.5f, 1}, {0, y - CARD_HEIGHT / 2}, {900, CARD_HEIGHT});
        AddImage(card, "panel");
        AddButton(card, [&family] { OpenFamily(family); });
        engine::GameObject& badge = Placed(card, "Badge", {0, 0.5f}, {125, 4}, {140, 147});
        AddImage(badge, "button_round_normal").SetRaycastTarget(false);
        AddImage(Placed(badge, "Icon", {0.5f, 0.5f}, {0, 5}, {78, 78}), family.icon)
            .SetRaycastTarget(false);
        AddLabel(Placed(card, "UiText.Title", {0, 0.5f}, {230, 28}, {620, 76}, {0, 0.5f}),
                 family.title, {54, palette::INK, true, engine::UiText::Align::Left});
        AddLabel(Placed(card, "UiText.Subtitle", {0, 0.5f}, {230, -38}, {640, 56}, {0, 0.5f}),
                 family.subtitle, {36, palette::INK_SOFT, false, engine::UiText::Align::Left});
        y -= CARD_PITCH;
    }
}

}  // namespace app::sampler
