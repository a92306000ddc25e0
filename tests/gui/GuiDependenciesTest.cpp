// The GUI's default wiring to the services that have landed: translations
// through L10n, layered texts (TextApplier) found by the naming convention and
// given their recorded key, and analytics events through AnalyticsManager when
// it runs.
#include <gtest/gtest.h>

#include "content/TextApplier.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gui/GuiDependencies.h"
#include "gui/GuiManager.h"
#include "gui/SingleScreen.h"

namespace {

class GuiDefaultWiring : public ::testing::Test {
  protected:
    engine::Engine engine;
    engine::GameObject* root = nullptr;
    Gui::SingleScreen* screen = nullptr;
    Gui::TextApplier* title = nullptr;

    GuiDefaultWiring() {
        engine.Service<engine::Resources>().SetRoot(VANTLE_SOURCE_DIR "/assets");
        root = &engine.GetScene().CreateObject("GuiRoot");
        root->AddComponent<engine::RectTransform>().Stretch();
        root->AddComponent<Gui::GuiManager>();
        engine::GameObject& s = engine.GetScene().CreateObject("SingleScreen.Main", root);
        s.AddComponent<engine::RectTransform>().Stretch();
        s.AddComponent<engine::CanvasGroup>();
        screen = &s.AddComponent<Gui::SingleScreen>();
        engine::GameObject& t = engine.GetScene().CreateObject("TextApplier.Title", &s);
        t.AddComponent<engine::RectTransform>();
        title = &t.AddComponent<Gui::TextApplier>();
        title->text = "{Ok}";
        engine.GetScene().Load();
    }
};

TEST_F(GuiDefaultWiring, KeysAreTranslatedThroughTheGamesTables) {
    EXPECT_EQ(Gui::GuiDependencies::Current().Translate("{Ok}"), "OK");
    EXPECT_EQ(Gui::GuiDependencies::Current().Translate("plain"), "plain");
}

TEST_F(GuiDefaultWiring, LayeredTextsAreRecordedTranslatedAndWrittenByName) {
    EXPECT_EQ(title->translationKey, "{Ok}");  // recorded by the manager at preparation
    Gui::GuiManager::Instance()->Open(screen, {});
    EXPECT_EQ(title->Text(), "OK");  // translated when the screen was shown
    screen->SetText("Title", "Ready").AppendText("Title", "!");
    EXPECT_EQ(title->Text(), "Ready!");
    screen->UpdateLocalizedTexts();  // the recorded key wins again
    EXPECT_EQ(title->Text(), "OK");
}

}  // namespace
