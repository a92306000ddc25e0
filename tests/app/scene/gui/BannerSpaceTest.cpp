// The advert banner's strip at the bottom of the screen never covers a button
// or a text of the game's screens and popups, on a phone, a tall phone and a
// 4:3 tablet (where the game's canvas matches the height and the strip, sized
// by the width, takes more of the game's layout units).
#include "gameplay/GameSceneFixture.h"
#include "app/scene/gui/BannerSpace.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "gameplay/GuiNavigation.h"
#include "gui/buttons/ZumButton.h"

namespace {

using namespace gameplay_test;
using ZUM::Managers::GameState;

class BannerSpace : public GameSceneOnScreen {
  protected:
    /// Every visible button and text of `element` lies above the strip.
    void ExpectClearOfTheStrip(Gui::GuiElement& element, const char* what) {
        const float strip = app::ui::BannerSpace::StripPixels(static_cast<float>(GetParam().width));
        int checked = 0;
        auto check = [&](engine::Component& c) {
            if (!c.Object().ActiveInHierarchy()) return;
            auto* rect = c.Object().GetComponent<engine::RectTransform>();
            if (!rect) return;
            ++checked;
            EXPECT_GE(rect->WorldRect().y, strip - 0.5f)
                << what << ": " << c.Object().Name() << " reaches into the banner's strip";
        };
        for (auto* b : element.Object().GetComponentsInChildren<Gui::ZumButton>()) check(*b);
        for (auto* t : element.Object().GetComponentsInChildren<engine::UiText>())
            if (!t->GetText().empty()) check(*t);
        EXPECT_GT(checked, 0) << what;
    }
};

TEST_P(BannerSpace, NoButtonOrTextOfTheGameLiesUnderTheBannerStrip) {
    Start();
    Frames(30);
    ExpectClearOfTheStrip(*Gui::GuiManager::Instance()->GetCurrent(), "main menu");

    Main().state = GameState::Gameplay;
    Gameplay::GuiNavigation::Pause();
    Frames(40);
    ExpectClearOfTheStrip(*Gui::GuiManager::Instance()->GetCurrentPopup(), "pause");
    ExpectClearOfTheStrip(*Gui::GuiManager::Instance()->GetCurrent(), "round");

    Gameplay::GuiNavigation::UnPause();
    Frames(40);
    Main().ChangeState(GameState::YouLose);
    Frames(40);
    ExpectClearOfTheStrip(*Gui::GuiManager::Instance()->GetCurrentPopup(), "round over");

    Main().state = GameState::TutorialGameplay;
    Main().ChangeState(GameState::Pause);
    Frames(40);
    ExpectClearOfTheStrip(*Gui::GuiManager::Instance()->GetCurrentPopup(), "tutorial");
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerSpace, PHONE_AND_TABLET_SIZES, ScreenSizeName);

TEST(BannerSpaceRule, TheStripFollowsTheWidthAndTheOffsetTheCanvasScale) {
    EXPECT_FLOAT_EQ(app::ui::BannerSpace::StripPixels(1080), 150);
    EXPECT_FLOAT_EQ(app::ui::BannerSpace::StripPixels(540), 75);
    app::ui::BannerSpace space;
    space.gap = 0;
    EXPECT_FLOAT_EQ(space.BottomOffset(540, 0.5f), 150) << "a phone: the canvas matches the width";
    EXPECT_NEAR(space.BottomOffset(768, 1024.0f / 1920), 200, 0.01)
        << "a tablet: the canvas matches the height, the strip takes more layout units";
}

}  // namespace
