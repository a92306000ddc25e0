/*
 * Gives popups a common centred card with a panel and a title, and returns the card so that
 * callers can place their own content on it.
 */
#include "app/scene/game/PopupCard.h"

#include "app/scene/gui/Appearance.h"
#include "app/scene/gui/BannerSpace.h"
#include "app/scene/gui/UiKit.h"

namespace app::game {

using namespace app::ui;

namespace {
// Scene values (layout units).
constexpr float TITLE_TOP = 110;
constexpr engine::Vec2 TITLE_SIZE{760, 120};
constexpr int TITLE_TEXT = 72;
}  // namespace

engine::GameObject& AddPopupCard(Gui::GuiElement& popup, engine::Vec2 size, std::string title,
                                 bool aboveBanner) {
    engine::GameObject& content = AddAppearance(popup, POPUP_APPEARANCE);
    // With aboveBanner the card is centred in the banner-safe body, otherwise in the whole
    // content.
    engine::GameObject& body = aboveBanner ? AddBannerSafeBody(content) : content;
    engine::GameObject& card = Placed(body, "RectTransform.Card", {0.5f, 0.5f}, {0, 0}, size);
    AddImage(Stretched(card, "Panel"), "panel");
    // Added after the panel, so it follows it among the card's children.
    AddLabel(Placed(card, "UiText.Title", {0.5f, 1}, {0, -TITLE_TOP}, TITLE_SIZE), std::move(title),
             {TITLE_TEXT, palette::INK});
    return card;
}

}  // namespace app::game
