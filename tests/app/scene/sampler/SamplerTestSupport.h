// The sampler scene in-process, for tests that step it frame by frame: a
// 540 x 960 screen (or another size), the real assets and texts, the sampler's
// GUI services, the scene loaded and 30 frames run (the main menu has entered).
// SamplerTouchTest adds the input and UI event systems, so a test can touch
// what it finds by its GUI name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/GuiHarness.h"
#include "app/scene/sampler/SamplerScene.h"
#include "app/scene/sampler/SamplerServices.h"
#include "content/TextSetup.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiEventSystem.h"
#include "gui/GuiManager.h"

namespace samplertest {

inline void LoadSampler(engine::Engine& engine, int width = 540, int height = 960) {
    engine.Service<engine::Screen>().Resize(width, height);
    engine.Service<engine::Resources>().SetRoot(VANTLE_SOURCE_DIR "/assets");
    ZUM::Content::SetUpText(engine);
    Gui::GuiDependencies::Install(engine, std::make_unique<app::sampler::SamplerServices>());
    app::sampler::BuildSamplerScene(engine);
    engine.GetScene().Load();
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0 / 60.0);
}

inline void RunFrames(engine::Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60.0);
}

/// A fixture with the sampler's input path: touches reach the GUI as on a device.
class SamplerTouchTest : public ::testing::Test {
  protected:
    using Type = engine::InputEvent::Type;

    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::UiEventSystem events{engine};

    void Frames(int n) { RunFrames(engine, n); }
    /// The screen point at the centre of the active GUI object called `name` (harness naming).
    engine::Vec2 Centre(const std::string& name) {
        std::optional<engine::Vec2> at = app::LocateGuiElement(engine, name);
        EXPECT_TRUE(at) << name;
        return at.value_or(engine::Vec2{});
    }
    /// Presses and releases over `name` a frame apart, then lets `after` frames run.
    void Tap(const std::string& name, int after = 3) {
        const engine::Vec2 at = Centre(name);
        input.Push({Type::TouchDown, at, 0, {}});
        Frames(1);
        input.Push({Type::TouchUp, at, 0, {}});
        Frames(after);
    }
    /// A finger put down at `from`, moved by `by` screen pixels over `steps` frames, lifted.
    void Swipe(engine::Vec2 from, engine::Vec2 by, int steps = 6) {
        input.Push({Type::TouchDown, from, 0, {}});
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            input.Push({Type::TouchMove,
                        from + by * (static_cast<float>(i) / static_cast<float>(steps)),
                        0,
                        {}});
            Frames(1);
        }
        input.Push({Type::TouchUp, from + by, 0, {}});
        Frames(1);
    }
};

}  // namespace samplertest
