// The game's settings popup as the builder makes it, driven by touches a frame at a time:
// each switch flips in SettingsManager and its label follows; the sounds switch is silent
// itself and plays the press sound only when sounds turn on.
#include "app/settings/SettingsPopupBuilder.h"

#include <gtest/gtest.h>

#include "app/GuiHarness.h"
#include "app/scene/gui/GuiRoot.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEventSystem.h"
#include "gui/GuiDependencies.h"
#include "gui/GuiManager.h"
#include "gui/SingleScreen.h"
#include "gui/settings/SettingsPopup.h"
#include "services/SoundManager.h"
#include "services/settings/SettingsManager.h"
#include "support/TempFolder.h"

namespace {

using ZUM::Managers::SettingsManager;
using Type = engine::InputEvent::Type;

// Stands in for the GUI's services and counts presses and clicks separately, so a test can tell
// which of the two a button played. Other sounds are ignored.
struct SoundCount : Gui::GuiDependencies {
    int presses = 0;
    int clicks = 0;
    void PlayGuiSound(Gui::GuiSound sound) override {
        if (sound == Gui::GuiSound::ButtonOnPressed) ++presses;
        if (sound == Gui::GuiSound::ButtonOnClick) ++clicks;
    }
};

/// The music channel: whether it plays, and which clip.
class MusicChannel : public ZUM::Sounds::SoundChannel {
  public:
    // Play and Resume both set this flag, Pause and Stop both clear it, and none of them touches
    // the clip. A test can thus see whether music is on, but not which call turned it on.
    bool playing = false;
    ZUM::Sounds::SoundClipPtr clip;
    bool IsPlaying() const override { return playing; }
    void Pause() override { playing = false; }
    void Resume() override { playing = true; }
    void Stop() override { playing = false; }
    void PlayOneShot(const ZUM::Sounds::SoundClip&, float) override {}
    void Play() override { playing = true; }
    ZUM::Sounds::SoundClipPtr Clip() const override { return clip; }
    void SetClip(ZUM::Sounds::SoundClipPtr c) override { clip = std::move(c); }
    // The volume is fixed and SetVolume drops its value, so the slider test reads the volume from
    // SettingsManager and not from this channel.
    float Volume() const override { return 1; }
    void SetVolume(float) override {}
    void SetLoop(bool) override {}
};

// The constructor builds a small GUI with a main menu and both settings popups, then opens the
// menu and the game's popup over it, so each test starts with that popup open. Members are
// destroyed in reverse order: the input and event systems go before the engine they were built on,
// and the temporary folder goes last.
class SettingsPopupBuilderTest : public ::testing::Test {
  protected:
    testsupport::TempFolder dir;
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::UiEventSystem events{engine};
    // These four are plain pointers that own nothing: the sound counter belongs to the installed
    // dependencies, the rest to objects in the engine's scene.
    SoundCount* sounds = nullptr;
    SettingsManager* settings = nullptr;
    Gui::VantleSettingsPopup* popup = nullptr;
    Gui::SettingsPopup* generic = nullptr;
    // Shared with the SoundManager's source list, so the test watches the same channel that the
    // manager drives.
    std::shared_ptr<MusicChannel> music = std::make_shared<MusicChannel>();

    SettingsPopupBuilderTest() {
        // The data folder is set before any component is created, which gives each test its own
        // folder.
        engine.Service<engine::AppFolders>().SetDataDir(dir.Path());
        engine.Service<engine::Screen>().Resize(1080, 1920);
        engine.Service<engine::Resources>().SetRoot(VANTLE_SOURCE_DIR "/assets");
        auto d = std::make_unique<SoundCount>();
        // The pointer is taken before the move, because the unique_ptr is empty afterwards.
        sounds = d.get();
        Gui::GuiDependencies::Install(engine, std::move(d));
        settings = &engine.GetScene().CreateObject("Settings").AddComponent<SettingsManager>();
        using namespace ZUM::Sounds;
        auto& sound =
            engine.GetScene().CreateObject("Sound").AddComponent<ZUM::Managers::SoundManager>();
        // The source and the clip are tied by the name ambientMusic, and both are filled in before
        // the scene loads.
        sound.audioSources = {{AudioSourceNames::ambientMusic, music}};
        sound.audioClips = {{AudioClipNames::ambientDefault, AudioSourceNames::ambientMusic,
                             std::make_shared<const SoundClip>(SoundClip{"Sounds/amb"}), false}};
        app::ui::GuiRoot gui = app::ui::BuildGuiRoot(engine.GetScene());
        auto& menu = app::ui::AddElement<Gui::SingleScreen>(*gui.screens, "SingleScreen.MainMenu");
        popup = &app::settings::BuildVantleSettingsPopup(*gui.popups);
        // Both popups live under the same root, but only the game's one is opened here; the slider
        // test opens this one itself.
        generic = &app::settings::BuildSettingsPopup(*gui.popups);
        engine.GetScene().Load();
        Frames(2);
        // The manager is used only after the scene has loaded and run. The menu opens first and
        // gets half a second to enter, then the popup opens over it.
        Gui::GuiManager::Instance()->Open(&menu, {});
        Frames(30);
        Gui::GuiManager::Instance()->OpenPopup(popup);
        Frames(30);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60.0);
    }
    // Press and release go into separate frames, and three more frames let the result show. If the
    // name isn't found, the ASSERT returns from Tap only: the failure is recorded, but the calling
    // test carries on without the touch.
    void Tap(const std::string& name) {
        std::optional<engine::Vec2> at = app::LocateGuiElement(engine, name);
        ASSERT_TRUE(at) << name;
        input.Push({Type::TouchDown, *at, 0, {}});
        Frames(1);
        input.Push({Type::TouchUp, *at, 0, {}});
        Frames(3);
    }
    // Walks from the card to the row's button and then to its value text, so "Music" leads through
    // Button.Music to UiText.MusicValue. Each step passes a null on, and a broken path ends as
    // "<missing>", which fails the comparison instead of crashing. With no `of`, the game's popup
    // is searched.
    std::string Label(const std::string& row, Gui::Popup* of = nullptr) {
        engine::GameObject* o = (of ? of : popup)->Object().FindDescendant("RectTransform.Card");
        o = o ? o->FindChild("Button." + row) : nullptr;
        o = o ? o->FindChild("UiText." + row + "Value") : nullptr;
        auto* text = o ? o->GetComponent<engine::UiText>() : nullptr;
        return text ? text->GetText() : "<missing>";
    }
};

TEST_F(SettingsPopupBuilderTest, EachSwitchFlipsInTheSettingsAndItsLabelFollows) {
    ASSERT_EQ(popup->State(), Gui::ElemState::Open);
    struct Row {
        const char* name;
        // A pointer to the getter, so one loop body can check each setting by its own name and
        // reader.
        bool (SettingsManager::*read)() const;
    };
    for (const Row row :
         {Row{"Music", &SettingsManager::Music}, Row{"Sounds", &SettingsManager::Sounds},
          Row{"Vibrations", &SettingsManager::Vibrations},
          Row{"Notifications", &SettingsManager::Notifications}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Label(row.name), "On");
        // Two taps per row, off and on again, leave the setting as it was found, so the rows don't
        // affect one another.
        Tap(std::string("Button.") + row.name);
        EXPECT_FALSE((settings->*row.read)());
        EXPECT_EQ(Label(row.name), "Off");
        Tap(std::string("Button.") + row.name);
        EXPECT_TRUE((settings->*row.read)());
        EXPECT_EQ(Label(row.name), "On");
    }
}

TEST_F(SettingsPopupBuilderTest, TheMusicSwitchStopsAndStartsTheScreensMusicAtOnce) {
    ASSERT_TRUE(music->playing);  // the main menu's music
    Tap("Button.Music");
    EXPECT_FALSE(music->playing);
    Tap("Button.Music");
    EXPECT_TRUE(music->playing);
    ASSERT_TRUE(music->clip);
    EXPECT_EQ(music->clip->path, "Sounds/amb");
}

TEST_F(SettingsPopupBuilderTest, TheSoundsSwitchPlaysThePressSoundOnlyWhenSoundsTurnOn) {
    // Opening the menu and the popup in the constructor may already have been counted, so both
    // counters start again from zero here.
    sounds->presses = sounds->clicks = 0;
    Tap("Button.Sounds");
    EXPECT_FALSE(settings->Sounds());
    EXPECT_EQ(sounds->presses, 0);
    Tap("Button.Sounds");
    EXPECT_TRUE(settings->Sounds());
    // The count covers both taps: 0 after switching off and 1 after switching on. The ordinary
    // click sound must stay at 0 throughout.
    EXPECT_EQ(sounds->presses, 1);
    EXPECT_EQ(sounds->clicks, 0);
}

TEST_F(SettingsPopupBuilderTest, ReopeningShowsTheStoredStateAndCloseClosesIt) {
    // Changed in the manager and not by a tap, so the label can read "Off" later only if reopening
    // takes the state from the settings.
    settings->SetVibrations(false);
    Tap("Button.Close");
    Frames(30);
    EXPECT_EQ(popup->State(), Gui::ElemState::Closed);
    Gui::GuiManager::Instance()->OpenPopup(popup);
    Frames(30);
    EXPECT_EQ(Label("Vibrations"), "Off");
    // The untouched row shows that reopening reads each setting separately.
    EXPECT_EQ(Label("Music"), "On");
}

TEST_F(SettingsPopupBuilderTest, TheVolumeSliderSetsTheMusicVolumeAndShowsThePercentage) {
    // Both popups have a Button.Vibrations, so the game's popup is closed first and the tap
    // further down can only mean the generic one.
    Tap("Button.Close");
    Frames(30);
    Gui::GuiManager::Instance()->OpenPopup(generic);
    Frames(30);
    auto* card = generic->Object().FindDescendant("RectTransform.Card");
    auto* slider = card->FindChild("Slider.Volume")->GetComponent<engine::Slider>();
    auto* percent = card->FindChild("UiText.VolumeValue")->GetComponent<engine::UiText>();
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(percent->GetText(), "100");
    Tap("Slider.Volume");  // the middle of the track
    // The tap lands at the slider's centre, so the value should be about a half; 0.48 to 0.52 is
    // accepted.
    EXPECT_NEAR(settings->MusicVolume(), 0.5f, 0.02f);
    // The expected text is made from the volume actually stored, so a value of 0.49 would still
    // have to match its own label exactly.
    EXPECT_EQ(percent->GetText(), Gui::SettingsPopup::VolumePercentText(settings->MusicVolume()));
    EXPECT_FALSE(settings->Music());
    EXPECT_FALSE(music->playing);  // music plays only at full volume
    Tap("Button.Vibrations");
    EXPECT_FALSE(settings->Vibrations());
    EXPECT_EQ(Label("Vibrations", generic), "Off");
}

// The value is rounded, not cut off: 0.996 is 99.6 percent and gives 100. Nothing is capped at 100
// either: 12.345 is about 1234.5 percent and gives 1,235, with a comma for the thousands.
TEST(SettingsPopup, VolumeTextIsAWholeGroupedPercentage) {
    EXPECT_EQ(Gui::SettingsPopup::VolumePercentText(0.5f), "50");
    EXPECT_EQ(Gui::SettingsPopup::VolumePercentText(0.996f), "100");
    EXPECT_EQ(Gui::SettingsPopup::VolumePercentText(1.0f), "100");
    EXPECT_EQ(Gui::SettingsPopup::VolumePercentText(12.345f), "1,235");
}

}  // namespace
