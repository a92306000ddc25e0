// "Popup.YouLose" (YouLosePopup): the round's score, the mode's best, the
// coins of the round and, when a rewarded advert is ready and the round earned
// coins, the offer to double them; the share and menu buttons.
//
//   UiText.LoseScore          the score ("ScoreUpdate")
//   BestScoreLabel.LoseBest   "BEST n" / "NEW BEST n!"
//   UiText.LoseCoins          the round's coins ("LocalCoinsUpdate")
//   DefaultPanel              "coins this round"
//   MultiplyPanel             the offer and ZumButton.DoubleCoins (the rewarded button)
//   ZumButton.Share           writes the score picture and says where it went
//   ZumButton.LoseMenu        back to the main menu
#include <cstdint>
#include <string>

#include "app/scene/game/GameGui.h"
#include "app/scene/game/PopupCard.h"
#include "app/scene/gui/UiKit.h"
#include "content/L10n.h"
#include "gameplay/BestScoreLabel.h"
#include "gameplay/GuiNavigation.h"
#include "gameplay/SceneNames.h"
#include "gameplay/ScoreSharer.h"
#include "gameplay/YouLosePopup.h"
#include "gui/GenericMsgBox.h"
#include "gui/GuiManager.h"
#include "meta/ads/ZumRewardedAdComponent.h"
#include "services/StringGuiEventListener.h"
#include "services/ads/AdsManager.h"

namespace app::game {

using namespace app::ui;

namespace {
// Scene values (layout units).
constexpr engine::Vec2 CARD_SIZE{880, 1080};
constexpr engine::Vec2 SCORE_POSITION{0, -290};
constexpr engine::Vec2 SCORE_SIZE{600, 200};
constexpr int SCORE_TEXT = 170;
constexpr engine::Vec2 BEST_POSITION{0, -415};
constexpr engine::Vec2 BEST_SIZE{600, 70};
constexpr int BEST_TEXT = 46;
constexpr engine::Vec2 COINS_POSITION{0, -540};
constexpr engine::Vec2 COINS_SIZE{340, 110};
constexpr int COINS_TEXT = 60;
constexpr engine::Vec2 PANEL_POSITION{0, -700};
constexpr engine::Vec2 PANEL_SIZE{760, 190};
constexpr int PANEL_TEXT = 40;
constexpr engine::Vec2 DOUBLE_SIZE{480, 130};
constexpr std::int32_t DOUBLE_COINS_MULTIPLIER =
    2;                           // YouLosePopup::DoubleCoins adds the coins once more
constexpr float BOTTOM_Y = 120;  // centre of the bottom row, from the card's bottom
constexpr engine::Vec2 MENU_SIZE{460, 150};
constexpr float MENU_X = 90;
constexpr float SHARE_DIAMETER = 140;
constexpr float SHARE_X = -250;
constexpr engine::Color BEST_COLOR{0.85f, 0.56f, 0.05f, 1};

/// Opens the generic box saying where the score picture went (or that it could not be written).
void TellWhereThePictureWent(const std::string& path) {
    Gui::GuiManager* gui = Gui::GuiManager::Prepared() ? Gui::GuiManager::Instance() : nullptr;
    if (!gui) return;
    Gui::GenericMsgBox* box = gui->GetGenericDialog(false);
    if (!box) return;
    box->SetBody(path.empty() ? std::string("{ScoreImageFailed}")
                              : Language::L10n::Pack("{ScoreImageSaved{0}}", path))
        .ConfirmToClose("{Ok}")
        .Open();
}

void ShareScore() {
    Gui::GuiManager* gui = Gui::GuiManager::Prepared() ? Gui::GuiManager::Instance() : nullptr;
    if (engine::GameObject* sharer = gui ? gui->scoreSharer.Get() : nullptr)
        sharer->SetActive(true);
}
}  // namespace

Gui::Popup& BuildYouLosePopup(GuiRoot& gui) {
    auto [popup, card] =
        BuildPopupCard<Gameplay::YouLosePopup>(gui, "Popup.YouLose", CARD_SIZE, "{YouLose}");
    popup->blurBackground = true;
    auto& score = AddLabel(Placed(*card, "UiText.LoseScore", {0.5f, 1}, SCORE_POSITION, SCORE_SIZE),
                           "0", {SCORE_TEXT, palette::INK});
    ShowGuiEvent(score, Gameplay::SceneNames::SCORE_UPDATE);
    engine::GameObject& best =
        Placed(*card, "BestScoreLabel.LoseBest", {0.5f, 1}, BEST_POSITION, BEST_SIZE);
    AddLabel(best, "", {BEST_TEXT, BEST_COLOR});
    best.AddComponent<Gameplay::BestScoreLabel>();
    // The coin counter on a dark pill: the coin keeps its own colours on white text.
    engine::GameObject& coinsPill =
        Placed(*card, "CoinsPill", {0.5f, 1}, COINS_POSITION, COINS_SIZE);
    AddImage(coinsPill, "panel_dark").SetRaycastTarget(false);
    auto& coins = AddLabel(Stretched(coinsPill, "UiText.LoseCoins"), "<sprite=\"gc_gui\" index=0>0",
                           {COINS_TEXT, palette::WHITE});
    ShowGuiEvent(coins, Gameplay::SceneNames::LOCAL_COINS_UPDATE);

    engine::GameObject& plain =
        Placed(*card, "DefaultPanel", {0.5f, 1}, PANEL_POSITION, {PANEL_SIZE.x, 70});
    AddLabel(Stretched(plain, "UiText.RoundCoinsCaption"), "{RoundCoins}",
             {PANEL_TEXT, palette::INK_SOFT, false});
    engine::GameObject& offer =
        Placed(*card, "MultiplyPanel", {0.5f, 1}, PANEL_POSITION, PANEL_SIZE);
    AddLabel(Placed(offer, "UiText.DoubleCoinsCaption", {0.5f, 1}, {0, -30}, {760, 60}),
             "{DoubleCoins}", {PANEL_TEXT, palette::INK_SOFT, false});
    auto& doubleButton = AddZumPillButton(
        offer, {.name = "ZumButton.DoubleCoins",
                .style = PillStyle::Green,
                .label = "<sprite=\"gc_gui\" index=0> x" + std::to_string(DOUBLE_COINS_MULTIPLIER),
                .anchor = {0.5f, 0},
                .position = {0, DOUBLE_SIZE.y / 2},
                .size = DOUBLE_SIZE});
    offer.SetActive(false);
    popup->defaultPanel = &plain;
    popup->multiplyPanel = &offer;
    popup->multiplyButton = &doubleButton;
    // The offer's button shows a rewarded advert (placement doubleCoins) and runs the
    // popup's DoubleCoins once it has been watched; the offer asks the ads manager. The
    // popup adds the coins itself; the multiplier is what the reward dialog says.
    auto& rewarded =
        doubleButton.Object().AddComponent<ZUM::Services::Ads::ZumRewardedAdComponent>();
    rewarded.SetPlacement(ZUM::Services::Ads::RewardedPlacementFlags::doubleCoins)
        .SetRewardedPrizeMultiplier(DOUBLE_COINS_MULTIPLIER)
        .SetInternalGivePrize(false);
    Gameplay::YouLosePopup::RewardedAdReady() = [] {
        const auto* ads = ZUM::Managers::AdsManager::IfPresent();
        return ads != nullptr && ads->RewardedAdReady();
    };
    Gameplay::YouLosePopup::SetUpRewardedButton() = [](Gui::ZumButton& button,
                                                       std::function<void()> reward) {
        auto* component =
            button.Object().GetComponent<ZUM::Services::Ads::ZumRewardedAdComponent>();
        if (component == nullptr) return;
        ZUM::Services::Ads::ZumRewardedAdComponent::ActionList actions;
        actions.Add(std::move(reward));
        component->SetRewardedAdAction(std::move(actions));
        component->SetupReady();
    };

    AddZumRoundButton(*card, {.name = "ZumButton.Share",
                              .icon = "icon_share",
                              .secondary = true,
                              .anchor = {0.5f, 0},
                              .position = {SHARE_X, BOTTOM_Y},
                              .diameter = SHARE_DIAMETER,
                              .onClick = ShareScore});
    AddZumPillButton(*card, {.name = "ZumButton.LoseMenu",
                             .style = PillStyle::Orange,
                             .label = "{Menu}",
                             .anchor = {0.5f, 0},
                             .position = {MENU_X, BOTTOM_Y},
                             .size = MENU_SIZE,
                             .onClick = [] { Gameplay::GuiNavigation::GoToMenu(); }});

    auto& saved = popup->Object().AddComponent<StringGuiEventListener>();
    saved.updateEventName = std::string(Gameplay::ScoreSharer::SAVED_EVENT);
    saved.alwaysListen = true;
    saved.guiEvent.Add([](const std::string& path) { TellWhereThePictureWent(path); });
    return *popup;
}

}  // namespace app::game
