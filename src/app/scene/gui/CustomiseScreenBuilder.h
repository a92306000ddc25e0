// The customise screen "SingleScreen.Customise" (VantleCustomiseSingleScreen):
// the splash shop. Any scene with a GUI root (GuiRoot.h) and the meta-game
// managers (coins, inventory, content, sound) can add it; the menu opens it by
// name and the shared back button closes it.
//
//   Content
//     ScrollRect.Grid > Grid             the slots, four across, scrolling when they do not fit
//     Header                             title, coin balance, the tabs ("ZumButton.Tab.splashes")
//     Panel.splashes                     the bottom panel of the splashes:
//       ZumButton.BuyRandom              buy a random splash; "UiText.Price" on it, a hint below
//       ZumButton.UnlockPart             unlock a part for a rewarded advert
//         WatchReady / WatchCooldown     its label, or "UiText.Cooldown" while it rests
//   SplashSlot (template)                one slot; its copies are named "SplashSlot.{cell}.{id}"
//
// The header and the bottom panel are opaque and drawn over the grid, so rows
// scrolled out of the view are covered (and take no taps).
#pragma once

#include "app/scene/gui/GuiRoot.h"
#include "meta/customise/VantleCustomiseSingleScreen.h"

namespace app::ui {

/// The name the screen is opened by.
inline constexpr std::string_view CUSTOMISE_SCREEN = "Customise";

ZUM::Inventory::VantleCustomiseSingleScreen& BuildCustomiseScreen(GuiRoot& gui);

}  // namespace app::ui
