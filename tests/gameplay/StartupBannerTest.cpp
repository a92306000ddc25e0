// What the first start shows around the round: the advert banner comes up with
// the first screen once the policy is accepted, goes while the privacy popup is
// open again and comes back when it closes; the tutorial's card takes the
// round's pause button out of view while it holds the round, and Play brings
// it back.
#include "GameSceneFixture.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/LocalTestAdNetwork.h"

namespace {

using namespace gameplay_test;
using ZUM::Managers::GameState;

class StartupBanner : public GameSceneTest {
  protected:
    bool BannerVisible() {
        auto* network = dynamic_cast<const engine::sdk::LocalTestAdNetwork*>(
            &engine.Service<engine::sdk::AdMediation>().Sdk());
        return network && network->BannerVisible();
    }
    bool PauseButtonShown() {
        engine::GameObject* pause =
            Gui::GuiManager::Instance()->GetCurrent()->Object().FindDescendant("ZumButton.Pause");
        return pause && pause->ActiveInHierarchy();
    }
    Gui::PrivacyPolicyPopup& Policy() {
        return *dynamic_cast<Gui::PrivacyPolicyPopup*>(
            Gui::GuiManager::Instance()->GetPopup("PrivacyPolicy"));
    }
};

TEST_F(StartupBanner, TheBannerComesWithTheFirstScreenAndStaysOffWhileThePolicyIsOpen) {
    Start(false);
    Frames(90);  // long enough for a banner to have loaded, had it been asked for
    EXPECT_FALSE(BannerVisible()) << "not over the policy";
    Policy().AcceptPrivacyPolicy();
    Frames(150);  // start-up's 0.7 s, the tutorial's entrance, the banner's load
    ASSERT_EQ(Popup(), "Tutorial");
    EXPECT_TRUE(BannerVisible()) << "with the first screen";

    // The policy again (as from the settings): the banner goes while it is open.
    Main().ChangeState(GameState::Gameplay);  // the tutorial's Play
    Frames(30);
    Gui::GuiManager::Instance()->OpenPopup("PrivacyPolicy");
    Frames(30);
    ASSERT_EQ(Popup(), "PrivacyPolicy");
    EXPECT_FALSE(BannerVisible());
    Gui::GuiManager::Instance()->ClosePopup();
    Frames(30);
    EXPECT_EQ(Popup(), "");
    EXPECT_TRUE(BannerVisible());
}

TEST_F(StartupBanner, TheTutorialCardHidesThePauseButtonUntilPlay) {
    Start(false);
    Frames(2);
    Policy().AcceptPrivacyPolicy();
    Frames(120);
    ASSERT_EQ(Popup(), "Tutorial");
    ASSERT_EQ(Screen(), "Gameplay");
    EXPECT_FALSE(PauseButtonShown()) << "under the card, it could not be used";
    Main().ChangeState(GameState::Gameplay);  // Play
    Frames(40);
    EXPECT_EQ(Popup(), "");
    EXPECT_TRUE(PauseButtonShown());
    Main().ChangeState(GameState::Pause);  // and it still pauses the round
    Frames(40);
    EXPECT_EQ(Popup(), "PauseGame");
    EXPECT_TRUE(PauseButtonShown()) << "only the tutorial hides it";
}

}  // namespace
