// The sampler's Adverts screen: the test ad network's adverts through the ads
// manager, as the game asks for them.
//
//   REWARDED      Rewarded: the framework's rewarded-advert button (placement
//                 other, 20 coins x 5); a completed advert adds 80 coins and
//                 shows the reward dialog, anything else the error dialog. It
//                 may be used again (infiniteButtonClick), so it can be tried
//                 in turn with every outcome.
//   INTERSTITIAL  Interstitial: a forced interstitial (placement other).
//   BANNER        Banner: switches the test banner on and off.
//
// A readiness line under the cards follows the network frame by frame, and the
// status line says what the last button did.
#include <string>

#include "app/scene/gui/UiKit.h"
#include "app/scene/sampler/ButtonsKit.h"
#include "app/scene/sampler/SamplerScene.h"
#include "engine/core/Engine.h"
#include "gui/GuiDependencies.h"
#include "meta/ads/ZumRewardedAdComponent.h"
#include "meta/currency/CurrencyManager.h"
#include "services/ads/AdsManager.h"

namespace app::sampler {

using namespace app::ui;
using ZUM::Managers::AdsManager;
using ZUM::Services::Ads::ForceType;
using ZUM::Services::Ads::InterstitialPlacementFlags;
using ZUM::Services::Ads::RewardedPlacementFlags;
using ZUM::Services::Ads::ZumRewardedAdComponent;

namespace {

// The two values feed both the reward component and the status text, so the numbers stay in step;
// the caption's "20 coins x 5" is plain text and has to be changed by hand.
constexpr std::int32_t PRIZE = 20;
constexpr std::int32_t MULTIPLIER = 5;
// Row geometry inside a card (units from its top-left corner).
constexpr float BUTTON_X = 210;
// The button is pinned by its centre, so in x it covers 210 - 170 = 40 to 210 + 170 = 380, and
// CAPTION_X starts 30 units after it. Its height of 116 is below MIN_TOUCH_SIZE, so it gets a
// touch area 160 units high that reaches 22 units past the art above and below.
constexpr engine::Vec2 BUTTON_SIZE{340, 116};
constexpr float CAPTION_X = 410;
constexpr float CAPTION_WIDTH = 540;

const char* Readiness(bool ready) {
    return ready ? "ready" : "loading";
}

/// The readiness line: what the ads manager can show now.
class AdvertsReadiness : public engine::Component {
    VANTLE_COMPONENT(AdvertsReadiness)
  public:
    engine::Ref<engine::UiText> text;
    // Hands the reference to the remapper; another Ref field would need its own line here.
    void RemapReferences(engine::ReferenceRemapper& map) override { map.Remap(text); }

    // Polls the managers and rebuilds the whole line each frame, so nothing has to announce a
    // change. A typical result is "Rewarded: ready     Interstitial: loading     Coins: 80".
    void OnFrame() override {
        engine::UiText* label = text.Get();
        if (!label) return;
        std::string line = "No ads manager";
        // Instance() is dereferenced without a null check below, so this test has to come first.
        if (AdsManager::Prepared()) {
            const AdsManager& ads = *AdsManager::Instance();
            line = std::string("Rewarded: ") + Readiness(ads.RewardedAdReady()) +
                   "     Interstitial: " + Readiness(ads.InterstitialAdReady());
        }
        // The coins are added independently of the adverts, so they also follow "No ads manager";
        // without a wallet the part is left out.
        if (auto* wallet = ZUM::Managers::CurrencyManager::IfPresent()) {
            line +=
                "     Coins: " + std::to_string(wallet->CurrencyGet(ZUM::Currency::SoftCurrency));
        }
        // The text is set only when it differs, which spares the label an update in the many
        // frames where nothing changed.
        if (label->GetText() != line) label->SetText(line);
    }
};

/// The banner switch's state and label.
class BannerSwitch : public engine::Component {
    VANTLE_COMPONENT(BannerSwitch)
  public:
    engine::Ref<engine::UiText> label;
    engine::Ref<DemoStatusLine> status;
    // What the last tap asked for, not whether a banner has loaded. It starts as false to match
    // the button's first label, "SHOW".
    bool on = false;
    void RemapReferences(engine::ReferenceRemapper& map) override {
        map.Remap(label);
        map.Remap(status);
    }

    void Toggle() {
        AdsManager* ads = AdsManager::Instance();
        // Leaving before the flip keeps the state and label as they were when there is no ads
        // manager.
        if (!ads) return;
        on = !on;
        if (on)
            ads->BannerCreateAndDisplay();
        else
            ads->BannerHide();
        // The label names what the next tap does, so it reads "HIDE" while the banner is on.
        if (engine::UiText* l = label.Get()) l->SetText(on ? "HIDE" : "SHOW");
        Report(status, on ? "Banner: shown once loaded" : "Banner: hidden");
    }
};

// Finds the text AddZumPillButton created below the button, since that function returns only the
// button.
engine::UiText* LabelOf(engine::GameObject& button) {
    return button.GetComponentInChildren<engine::UiText>(true);
}

// The three cards are placed by fixed numbers that step down by 340 units: -200, -540 and -880,
// with each title 30 units above its card. The readiness line at -1220 continues the step, so
// making a card taller means moving what lies below it.
void BuildRewardedCard(engine::GameObject& body, const engine::Ref<DemoStatusLine>& status) {
    AddSectionTitle(body, "RewardedTitle", -170, "REWARDED ADVERT");
    engine::GameObject& card = AddCard(body, "RewardedCard", -200, 250);
    Gui::ZumButton& button = AddZumPillButton(
        card, {.name = "ZumButton.Rewarded",
               .style = PillStyle::Green,
               .label = "WATCH",
               .anchor = {0, 1},
               .position = {BUTTON_X, -125},
               .size = BUTTON_SIZE,
               .onClick = [status] {
                   // The capture copies the Ref, because the parameter refers to a local of
                   // BuildAdvertsScreen that is gone by the time of a tap. The amount is 20 * (5 -
                   // 1) = 80.
                   Report(status,
                          "Rewarded: +" + std::to_string(PRIZE * (MULTIPLIER - 1)) + " coins");
               }});
    // The reward component goes on the button's own object, beside the Gui::ZumButton, and gets
    // its placement and prize through the chained setters.
    auto& reward = button.Object().AddComponent<ZumRewardedAdComponent>();
    reward.SetPlacement(RewardedPlacementFlags::other)
        .SetRewardedPrize(PRIZE)
        .SetRewardedPrizeMultiplier(MULTIPLIER)
        .SetInfiniteButtonClick(true)
        .SetDialogSprite(Gui::GuiDependencies::Current().GetIconSprite("icon_coin"));
    AddCaption(card, "RewardedCaption", CAPTION_X, -125, CAPTION_WIDTH,
               "Watch a test video to the end for 20 coins x 5; close it early and get nothing");
}

void BuildInterstitialCard(engine::GameObject& body, const engine::Ref<DemoStatusLine>& status) {
    AddSectionTitle(body, "InterstitialTitle", -510, "INTERSTITIAL");
    engine::GameObject& card = AddCard(body, "InterstitialCard", -540, 250);
    AddZumPillButton(
        card, {.name = "ZumButton.Interstitial",
               .style = PillStyle::Orange,
               .label = "SHOW",
               .anchor = {0, 1},
               .position = {BUTTON_X, -125},
               .size = BUTTON_SIZE,
               .onClick = [status] {
                   AdsManager* ads = AdsManager::Instance();
                   if (!ads) return;
                   // Read before the call because showing an advert may change the readiness; the
                   // status line then tells what was there at the moment of the tap.
                   const bool ready = ads->InterstitialAdReady();
                   ads->ShowInterstitialPlacement(InterstitialPlacementFlags::other,
                                                  ForceType::forceFull);
                   Report(status, ready ? "Interstitial: shown" : "Interstitial: none loaded yet");
               }});
    AddCaption(card, "InterstitialCaption", CAPTION_X, -125, CAPTION_WIDTH,
               "A full-screen test advert; its close button comes after the countdown");
}

void BuildBannerCard(engine::GameObject& body, const engine::Ref<DemoStatusLine>& status) {
    AddSectionTitle(body, "BannerTitle", -850, "BANNER");
    engine::GameObject& card = AddCard(body, "BannerCard", -880, 250);
    // The switch is created before its button so that the click callback can hold a reference to
    // it. The label follows in the opposite direction, once the button has made it.
    auto& toggle = card.AddComponent<BannerSwitch>();
    toggle.status = status;
    Gui::ZumButton& button =
        AddZumPillButton(card, {.name = "ZumButton.Banner",
                                .style = PillStyle::White,
                                .label = "SHOW",
                                .anchor = {0, 1},
                                .position = {BUTTON_X, -125},
                                .size = BUTTON_SIZE,
                                .onClick = [switchRef = engine::Ref<BannerSwitch>(&toggle)] {
                                    // The switch is looked up at each tap, so the callback does
                                    // nothing if the component is no longer there.
                                    if (BannerSwitch* s = switchRef.Get()) s->Toggle();
                                }});
    // Toggle needs this reference to change the button's text; with an empty one it would still
    // switch the banner but leave the label alone.
    toggle.label = engine::Ref<engine::UiText>(LabelOf(button.Object()));
    AddCaption(card, "BannerCaption", CAPTION_X, -125, CAPTION_WIDTH,
               "A test banner on the bottom of the safe area, over every screen");
}

}  // namespace

// The status line is made first because all three cards take a reference to it for their reports.
void BuildAdvertsScreen(GuiRoot& gui) {
    engine::GameObject& body = AddBody(AddWidgetScreen(
        gui,
        {.name = "Adverts", .title = "ADVERTS", .hint = "Test adverts from the local ad network"}));
    engine::Ref<DemoStatusLine> status(AddStatusLine(body, -50, "Try an advert below"));
    BuildRewardedCard(body, status);
    BuildInterstitialCard(body, status);
    BuildBannerCard(body, status);
    engine::GameObject& line = Placed(body, "UiText.Readiness", {0.5f, 1}, {0, -1220}, {980, 70});
    auto& readiness = line.AddComponent<AdvertsReadiness>();
    // The label starts empty and gets its first text from the component's OnFrame.
    readiness.text = engine::Ref<engine::UiText>(
        &AddLabel(line, "", {38, palette::WHITE, false, engine::UiText::Align::Center}));
}

}  // namespace app::sampler
