// GUI framework costs on a screen of 200 elements (each a button with its image
// and a label, as menus and lists are made):
//   - opening and closing the screen through the GUI manager (enter and leave
//     sequences with their lookups, refreshes, sounds registration and hooks);
//   - one frame with the screen shown and a finger moving over it: the UI
//     module's layout and hit testing plus every frame hook, rendering excluded.
// Target for the frame: <= 0.5 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "app/scene/gui/GuiRoot.h"
#include "app/scene/gui/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiEventSystem.h"
#include "gui/SingleScreen.h"

namespace {

constexpr int ELEMENTS = 200;

struct GuiScene {
    engine::Engine engine;
    app::ui::GuiRoot gui;
    Gui::SingleScreen* screen = nullptr;
    Gui::SingleScreen* other = nullptr;

    GuiScene() {
        engine.Service<engine::Resources>().SetRoot(VANTLE_ASSET_DIR);
        gui = app::ui::BuildGuiRoot(engine.GetScene());
        screen = &app::ui::AddElement<Gui::SingleScreen>(*gui.screens, "SingleScreen.List");
        other = &app::ui::AddElement<Gui::SingleScreen>(*gui.screens, "SingleScreen.Empty");
        for (int i = 0; i < ELEMENTS; ++i) {
            const int column = i % 10, row = i / 10;
            const float x = static_cast<float>(column) * 100 - 450;
            const float y = static_cast<float>(row) * 90 - 900;
            app::ui::AddPillButton(screen->Object(), {.name = "Button.Item" + std::to_string(i),
                                                      .style = app::ui::PillStyle::White,
                                                      .label = "Item " + std::to_string(i),
                                                      .anchor = {0.5f, 0.5f},
                                                      .position = {x, y},
                                                      .size = {96, 80}});
        }
        engine.GetScene().Load();
    }
};

void BM_OpenAndCloseScreenOf200(benchmark::State& state) {
    GuiScene s;
    Gui::GuiManager& manager = *s.gui.manager;
    for (auto _ : state) {
        manager.Open(s.screen, {});
        manager.Open(s.other, {});
    }
    state.counters["elements"] = ELEMENTS;
}
BENCHMARK(BM_OpenAndCloseScreenOf200)->Unit(benchmark::kMicrosecond);

void BM_FrameWith200Visible(benchmark::State& state) {
    GuiScene s;
    engine::InputSystem input(s.engine);
    engine::UiEventSystem ui(s.engine);
    s.gui.manager->Open(s.screen, {});
    for (int i = 0; i < 30; ++i) s.engine.RunFrame(1.0 / 60);  // texts laid out once
    input.Push({engine::InputEvent::Type::TouchDown, {540, 960}, 0, {}});
    float x = 0;
    for (auto _ : state) {
        x = x > 1000 ? 0 : x + 7;
        input.Push({engine::InputEvent::Type::TouchMove, {40 + x, 960}, 0, {}});
        s.engine.RunFrame(1.0 / 60);
    }
    state.counters["elements"] = ELEMENTS;
}
BENCHMARK(BM_FrameWith200Visible)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
