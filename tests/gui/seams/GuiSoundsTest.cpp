/*
 * Checks where the GUI's sounds end up. With a SoundManager in the scene, a clip name is matched
 * to a clip entry, and that entry names the audio source whose channel plays it. Without one, the
 * request only leaves a debug line in the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/buttons/ZumButton.h"
#include "gui/seams/GuiSounds.h"
#include "services/SoundManager.h"
#include "support/HookRecorder.h"

namespace {

using ZUM::Sounds::AudioClipNames;
using ZUM::Sounds::AudioSourceNames;

// A channel that records the path of each one-shot instead of playing it. The other overrides only
// satisfy the interface: it never reports itself as playing, and it ignores volume and looping.
class OneShots : public ZUM::Sounds::SoundChannel {
  public:
    std::vector<std::string> played;
    bool IsPlaying() const override { return false; }
    void Pause() override {}
    void Resume() override {}
    void Stop() override {}
    void PlayOneShot(const ZUM::Sounds::SoundClip& clip, float) override {
        played.push_back(clip.path);
    }
    void Play() override {}
    ZUM::Sounds::SoundClipPtr Clip() const override { return nullptr; }
    void SetClip(ZUM::Sounds::SoundClipPtr) override {}
    float Volume() const override { return 1; }
    void SetVolume(float) override {}
    void SetLoop(bool) override {}
};

// Nothing is injected into the button, so this covers the default route from pointer handler to
// channel.
TEST(GuiSounds, ButtonsPlayThroughTheScenesSoundManagerByDefault) {
    engine::Engine engine;
    auto channel = std::make_shared<OneShots>();
    auto& sounds =
        engine.GetScene().CreateObject("SoundManager").AddComponent<ZUM::Managers::SoundManager>();
    // The clip entries below name this same source; that link is what brings their sounds to the
    // recording channel.
    sounds.audioSources = {{AudioSourceNames::guiFeedback, channel}};
    const auto clip = [](const char* path) {
        return std::make_shared<const ZUM::Sounds::SoundClip>(ZUM::Sounds::SoundClip{path});
    };
    sounds.audioClips = {
        {AudioClipNames::guiButtonOnPressed, AudioSourceNames::guiFeedback, clip("press"), false},
        {AudioClipNames::guiButtonOnClick, AudioSourceNames::guiFeedback, clip("click"), false}};
    auto& button = engine.GetScene().CreateObject("ZumButton.Ok").AddComponent<Gui::ZumButton>();
    engine.GetScene().Load();
    button.OnPointerDown({});
    button.OnPointerUp({});
    button.OnPointerClick(engine::PointerEventData{});
    Gui::GuiSounds::PlayClip(Gui::GuiSounds::SHOW_PROGRESS_FINISH);  // no such id: silent
    // The exact list shows three things at once: press comes before click, the release is silent,
    // and the unknown id added nothing.
    EXPECT_EQ(channel->played, (std::vector<std::string>{"press", "click"}));
}

// The missing manager counts as a normal case, so there must be no error in the log.
TEST(GuiSounds, WithoutASoundManagerSoundsAreOnlyLogged) {
    engine::Engine engine;
    engine.GetScene().Load();
    engine::LogCapture log;
    Gui::GuiSounds::PlayButtonOnClickAction();
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "GUI sound guiButtonOnClick"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
