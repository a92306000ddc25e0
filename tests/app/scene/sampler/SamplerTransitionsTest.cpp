// The sampler's screens, popups and the shared back button as a player sees
// them change, frame by frame: the entering and leaving animations fade the
// element's content (the next screen starts before the old one has gone), and
// the back button is there exactly while back is possible.
#include <gtest/gtest.h>

#include <vector>

#include "app/scene/sampler/SamplerTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "gui/GuiManager.h"
#include "gui/SingleScreen.h"

namespace {

class SamplerTransitions : public ::testing::Test {
  protected:
    SamplerTransitions() { samplertest::LoadSampler(engine); }

    void Frames(int n) { samplertest::RunFrames(engine, n); }
    Gui::GuiManager& Manager() { return *Gui::GuiManager::Instance(); }
    /// The alpha an element's content is drawn with (its own group's times its content's);
    /// -1 while the element is not shown.
    float ContentAlpha(const char* elementObject) {
        engine::GameObject* o = engine.GetScene().Find(elementObject);
        if (!o) return -1.0f;
        float alpha = 1;
        for (engine::GameObject* g : {o, o->FindChild("Content")})
            if (auto* group = g ? g->GetComponent<engine::CanvasGroup>() : nullptr)
                alpha *= group->Alpha();
        return alpha;
    }
    bool BackShown() { return engine.GetScene().Find("ZumButton.Back") != nullptr; }

    engine::Engine engine;
};

TEST_F(SamplerTransitions, TheNextScreenFadesInWhileThePreviousOneFadesOut) {
    ASSERT_FLOAT_EQ(ContentAlpha("SingleScreen.MainMenu"), 1.0f);
    Manager().Open("Widgets", {});
    std::vector<float> menu, widgets;
    bool overlapped = false;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        menu.push_back(ContentAlpha("SingleScreen.MainMenu"));
        widgets.push_back(ContentAlpha("SingleScreen.Widgets"));
        overlapped |= menu.back() > 0 && widgets.back() > 0;
    }
    // The menu fades out without going back up, then closes; the gallery fades in to full.
    for (std::size_t i = 1; i < menu.size(); ++i)
        if (menu[i] >= 0) {
            EXPECT_LE(menu[i], menu[i - 1]) << "frame " << i;
        }
    EXPECT_EQ(menu.back(), -1.0f) << "the menu closed";
    for (std::size_t i = 1; i < widgets.size(); ++i)
        if (widgets[i - 1] >= 0) {
            EXPECT_GE(widgets[i], widgets[i - 1]) << "frame " << i;
        }
    EXPECT_FLOAT_EQ(widgets.back(), 1.0f);
    EXPECT_TRUE(overlapped) << "the gallery began entering before the menu had left";
    EXPECT_EQ(Manager().GetCurrent()->GetGUIElemName(), "Widgets");
}

TEST_F(SamplerTransitions, ThePopupPopsInOverTheBlurAndShrinksAway) {
    Manager().OpenPopup("Settings");
    Frames(4);
    const float early = ContentAlpha("Popup.Settings");
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 1.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(ContentAlpha("Popup.Settings"), 1.0f);
    EXPECT_FLOAT_EQ(
        engine.GetScene().Find("Popup.Settings")->FindDescendant("Card")->LossyScale().x, 1.0f);
    Manager().ClosePopup({});
    Frames(5);
    const float leaving = ContentAlpha("Popup.Settings");
    EXPECT_GT(leaving, 0.0f);
    EXPECT_LT(leaving, 1.0f);
    Frames(20);
    EXPECT_EQ(ContentAlpha("Popup.Settings"), -1.0f);
    EXPECT_EQ(Manager().GetCurrentPopup(), nullptr);
}

TEST_F(SamplerTransitions, TheBackButtonShowsExactlyWhileBackIsPossible) {
    EXPECT_FALSE(BackShown()) << "nothing to go back to from the main menu";
    Manager().Open("Widgets", {});
    Frames(30);
    ASSERT_TRUE(BackShown());
    EXPECT_FLOAT_EQ(engine.GetScene().Find("ZumButton.Back")->LocalScale().x, 1.0f)
        << "it has grown in";
    Manager().Open("Buttons", {});
    Frames(30);
    EXPECT_TRUE(BackShown());
    Manager().Back();
    Frames(30);
    EXPECT_EQ(Manager().GetCurrent()->GetGUIElemName(), "Widgets");
    EXPECT_TRUE(BackShown());
    Manager().Back();
    Frames(30);
    EXPECT_EQ(Manager().GetCurrent()->GetGUIElemName(), "MainMenu");
    EXPECT_FALSE(BackShown());

    // A popup over the menu can be closed with it; once it has closed, back hides again.
    Manager().OpenPopup("Settings");
    Frames(30);
    ASSERT_TRUE(BackShown());
    EXPECT_EQ(engine.GetScene().Find("ZumButton.Back")->Parent()->Name(), "Popups.Reusables");
    Manager().Back();
    Frames(30);
    EXPECT_EQ(Manager().GetCurrentPopup(), nullptr);
    EXPECT_FALSE(BackShown());
}

}  // namespace
