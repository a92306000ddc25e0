// The GUI's connections to the other services when no test double stands in: the
// layered texts are TextAppliers (their keys remembered on them), the sound manager asks
// the GUI manager for the current screen's music, progress widgets and snapping lists
// find the element they work for, and localised images follow "LocalizationChanged".
#include <gmock/gmock.h>

#include "GuiTestScene.h"
#include "content/LocalizedImage.h"
#include "content/TextApplier.h"
#include "engine/text/TextRenderer.h"
#include "gui/widgets/GuiApi.h"
#include "services/EventManager.h"
#include "services/SoundManager.h"

namespace {

using namespace guitest;

class GuiSeamsTest : public GuiFixture {};

TEST_F(GuiSeamsTest, LayeredTextsAreTextAppliersAndKeepTheirTranslationKey) {
    RecordingScreen& menu = AddScreen("MainMenu");
    engine::GameObject& label = Rect("TextApplier.Title", menu.Object());
    Rect("Text.White", label).AddComponent<engine::text::TextRenderer>();
    auto& applier = label.AddComponent<Gui::TextApplier>();
    applier.text = "{Play}";
    deps->translate = [](std::string_view key) { return key == "{Play}" ? "Play" : "?"; };
    Load();
    EXPECT_EQ(applier.translationKey, "{Play}");
    manager->Open(&menu, {});
    EXPECT_EQ(applier.Text(), "Play");  // translated on entering, found as a layered text
    menu.SetText("Title", "Again");
    EXPECT_EQ(applier.Text(), "Again");
    menu.UpdateLocalizedTexts();
    EXPECT_EQ(applier.Text(), "Play");  // the remembered key wins over the overwritten text
}

TEST_F(GuiSeamsTest, TheSoundManagerGetsTheCurrentScreensMusicFromTheGuiManager) {
    auto& sound = scene.CreateObject("SoundManager").AddComponent<ZUM::Managers::SoundManager>();
    RecordingScreen& menu = AddScreen("MainMenu");
    RecordingScreen& night = AddScreen("Night");
    night.ambientSoundAudioClip = "Sounds/night";
    night.ambientVolume = 0.5f;
    night.ambientAllowed = false;
    Load();
    ASSERT_TRUE(sound.currentScreenAmbient);
    EXPECT_FALSE(sound.currentScreenAmbient().has_value());  // no screen yet
    manager->Open(&menu, {});
    auto ambient = sound.currentScreenAmbient();
    ASSERT_TRUE(ambient.has_value());
    EXPECT_TRUE(ambient->ambientAllowed);
    EXPECT_EQ(ambient->ambientClip, nullptr);  // the default clip
    manager->Open(&night, {});
    ambient = sound.currentScreenAmbient();
    ASSERT_TRUE(ambient && ambient->ambientClip);
    EXPECT_EQ(ambient->ambientClip->path, "Sounds/night");
    EXPECT_FLOAT_EQ(ambient->ambientVolume, 0.5f);
    EXPECT_FALSE(ambient->ambientAllowed);
}

TEST_F(GuiSeamsTest, ElementsAreTheContextOfTheirWidgetsAndScreensListenToSnappingLists) {
    RecordingScreen& menu = AddScreen("MainMenu");
    auto& api = menu.Object().AddComponent<Gui::GuiApi>();
    Load();
    EXPECT_EQ(api.Context(), static_cast<Gui::IGuiApiContext*>(&menu));
    EXPECT_NE(dynamic_cast<Gui::IScrollSnapListener*>(&menu), nullptr);
}

TEST(LocalizedImage, RefreshesWhenTheLocalizationChanges) {
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    scene.CreateObject("Events").AddComponent<ZUM::Managers::EventManager>();
    auto& image = scene.CreateObject("Flag").AddComponent<Gui::LocalizedImage>();
    image.images = {{nullptr, "en-US"}};
    int applied = 0;
    image.applySprite = [&](const ZUM::Content::ContentSpritePtr&) { ++applied; };
    scene.Load();
    EXPECT_EQ(applied, 1);
    ZUM::Managers::EventManager::TriggerEvent(Gui::LocalizedImage::LOCALIZATION_CHANGED_EVENT);
    EXPECT_EQ(applied, 2);
    image.Object().SetActive(false);
    image.Object().SetActive(true);  // one subscription, however often it is activated
    ZUM::Managers::EventManager::TriggerEvent(Gui::LocalizedImage::LOCALIZATION_CHANGED_EVENT);
    EXPECT_EQ(applied, 4);
}

}  // namespace
