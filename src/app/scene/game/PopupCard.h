// The white card the game's simple popups share: a popup element with its
// appearance, a centred card with a title, and the card returned for the rest.
#pragma once

#include <string>

#include "app/scene/gui/GuiRoot.h"
#include "gui/Popup.h"

namespace app::game {

template <class P = Gui::Popup>
struct PopupCard {
    P* popup = nullptr;
    engine::GameObject* card = nullptr;
};

/// `aboveBanner`: centred in the room above the advert banner's strip (every popup but the
/// privacy policy's, which comes before any advert).
engine::GameObject& AddPopupCard(Gui::GuiElement& popup, engine::Vec2 size, std::string title,
                                 bool aboveBanner = true);

template <class P = Gui::Popup>
PopupCard<P> BuildPopupCard(ui::GuiRoot& gui, const std::string& objectName, engine::Vec2 size,
                            std::string title, bool aboveBanner = true) {
    P& popup = ui::AddElement<P>(*gui.popups, objectName);
    return {&popup, &AddPopupCard(popup, size, std::move(title), aboveBanner)};
}

}  // namespace app::game
