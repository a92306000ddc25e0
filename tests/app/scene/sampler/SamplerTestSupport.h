// The sampler scene in-process, for tests that step it frame by frame: a
// 540 x 960 screen, the real assets and texts, the sampler's GUI services, the
// scene loaded and 30 frames run (the main menu has entered).
#pragma once

#include <memory>

#include "app/scene/sampler/SamplerScene.h"
#include "app/scene/sampler/SamplerServices.h"
#include "content/TextSetup.h"
#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "gui/GuiManager.h"

namespace samplertest {

inline void LoadSampler(engine::Engine& engine) {
    engine.Service<engine::Screen>().Resize(540, 960);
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

}  // namespace samplertest
