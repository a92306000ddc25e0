// One frame of a UI of 200 visible elements (20 panels, each with an image, a
// title, two buttons with labels, a slider with track, fill and handle, and an
// icon) under a scaled canvas, with a held touch moving across it every frame:
// input, pointer events and hit testing, frame hooks, the text layout pass and
// the layout of every rectangle (what drawing needs), without the drawing.
// Target: 0.5 ms or less per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace {

// Adds a child of `parent` whose anchors are fractions of the parent's rectangle, as the values
// passed below show. The returned reference belongs to the scene, and callers use it to add more
// components or as the parent of further elements.
engine::GameObject& Place(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                          engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 size) {
    auto& o = scene.CreateObject(name, parent);
    auto& rt = o.AddComponent<engine::RectTransform>();
    rt.SetAnchorMin(anchorMin);
    rt.SetAnchorMax(anchorMax);
    rt.SetSizeDelta(size);
    return o;
}

// Builds the whole UI once per benchmark, outside the timed loop. `engine` has to stay the first
// member: `input` and `ui` are constructed from it, and members are destroyed in reverse order, so
// both go before it does. `rects` borrows components owned by the scene, so no object may be
// removed while the pointers are in use.
struct UiScene {
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::UiEventSystem ui{engine};
    std::vector<engine::RectTransform*> rects;
    int elements = 0;

    UiScene() {
        engine.Service<engine::Screen>().Resize(1080, 1920);
        engine.Service<engine::Resources>().SetRoot(VANTLE_ASSET_DIR);
        engine::text::FontLibrary::Of(engine).AddSearchFolder(
            std::filesystem::path(VANTLE_ASSET_DIR) / "fonts");
        engine::Scene& scene = engine.GetScene();
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>().Stretch();
        canvas.AddComponent<engine::Canvas>();
        // The reference resolution equals the screen size set above; change both together, or the
        // layout is measured at another scale.
        canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
        auto panelSprite =
            engine.Service<engine::Resources>().LoadSpriteOrPlaceholder("sprites/panel");
        for (int i = 0; i < 20; ++i) {
            const int column = i % 4, line = i / 4;
            const float col = static_cast<float>(column), row = static_cast<float>(line);
            auto& panel = Place(scene, "Panel" + std::to_string(i), &canvas, {col / 4, row / 5},
                                {(col + 1) / 4, (row + 1) / 5}, {-10, -10});
            panel.AddComponent<engine::CanvasGroup>();
            auto& image = panel.AddComponent<engine::UiImage>();
            image.SetSprite(panelSprite);
            image.SetMode(engine::UiImage::Mode::Sliced);
            auto& title = Place(scene, "Title", &panel, {0, 0.8f}, {1, 1}, {-20, 0});
            auto& titleText = title.AddComponent<engine::UiText>();
            titleText.SetText("Panel " + std::to_string(i));
            titleText.SetBestFit(true, 10, 40);
            for (int b = 0; b < 2; ++b) {
                // The buttons span 0.45 to 0.60 and 0.65 to 0.80 of the panel's height, between
                // the slider, which ends at 0.3, and the title, which starts at 0.8.
                const float y = 0.45f + 0.2f * static_cast<float>(b);
                auto& button = Place(scene, "Button" + std::to_string(b), &panel, {0.1f, y},
                                     {0.9f, y + 0.15f}, {0, 0});
                button.AddComponent<engine::UiImage>();
                button.AddComponent<engine::Button>();
                auto& label = Place(scene, "Label", &button, {0, 0}, {1, 1}, {0, 0});
                label.AddComponent<engine::UiText>().SetText(b == 0 ? "Play" : "Settings");
            }
            auto& slider = Place(scene, "Slider", &panel, {0.1f, 0.2f}, {0.9f, 0.3f}, {0, 0});
            slider.AddComponent<engine::UiImage>();
            auto& fill = Place(scene, "Fill", &slider, {0, 0}, {0.5f, 1}, {0, 0});
            fill.AddComponent<engine::UiImage>();
            // Both x anchors are 0.5, so they span no width and the handle gets its width from the
            // 20 in the size.
            auto& handle = Place(scene, "Handle", &slider, {0.5f, 0}, {0.5f, 1}, {20, 0});
            handle.AddComponent<engine::UiImage>();
            // Added last because it needs the rectangles of the fill and the handle, which must
            // exist by then.
            auto& s = slider.AddComponent<engine::Slider>();
            s.SetFillRect(fill.GetComponent<engine::RectTransform>());
            s.SetHandleRect(handle.GetComponent<engine::RectTransform>());
            auto& icon = Place(scene, "Icon", &panel, {0.8f, 0.02f}, {0.95f, 0.15f}, {0, 0});
            icon.AddComponent<engine::UiImage>();
        }
        // Runs after all objects are made, so that none is left out. A panel brings ten
        // rectangles: itself, the title, two buttons, two labels, the slider, its fill and handle,
        // and the icon. Twenty panels give 200 elements, while `rects` holds 201 because the
        // canvas is kept there but not counted.
        scene.ForEachObject(false, [&](engine::GameObject& o) {
            if (auto* rt = o.GetComponent<engine::RectTransform>()) {
                rects.push_back(rt);
                if (o.Name() != "Canvas") ++elements;
            }
        });
        scene.Load();
        // The pointer goes down and stays held; the texts are laid out and cached.
        input.Push({engine::InputEvent::Type::TouchDown, {540, 960}, 0, {}});
        // These frames run before any measurement, so the first timed frame doesn't carry the
        // start-up work or the initial touch.
        engine.RunFrame(1.0 / 60);
        engine.RunFrame(1.0 / 60);
    }
};

void BM_UiFrame(benchmark::State& state) {
    UiScene s;
    float x = 0;
    for (auto _ : state) {
        // Steps the touch 7 to the right per frame and wraps after 1071, the first multiple of 7
        // above 1070, so x stays inside the 1080 wide screen. A sweep takes 154 frames, with y
        // going from 960 to 1495.5 across several panels.
        x = x > 1070 ? 0 : x + 7;
        s.input.Push({engine::InputEvent::Type::TouchMove, {x, 960 + x * 0.5f}, 0, {}});
        s.engine.RunFrame(1.0 / 60);
        float sum = 0;
        // Reading every rectangle makes the frame include the layout that drawing would ask for.
        // The sum is handed to DoNotOptimize so that the compiler can't drop the reads.
        for (const engine::RectTransform* rt : s.rects) sum += rt->WorldRect().width;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["elements"] = s.elements;
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

void BM_UiHitTest(benchmark::State& state) {
    UiScene s;
    float x = 0;
    for (auto _ : state) {
        x = x > 1070 ? 0 : x + 7;
        // Follows the same path as the frame benchmark but runs no frame, so only the search for
        // the element under the point is timed.
        benchmark::DoNotOptimize(s.ui.HitTest({x, 960 + x * 0.5f}));
    }
}
BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);

void BM_UiLayoutAllRects(benchmark::State& state) {
    UiScene s;
    // Nothing moves between passes, so this times reading an unchanged layout; compare it with the
    // frame benchmark, where a frame runs before each round of reads.
    for (auto _ : state) {
        float sum = 0;
        for (const engine::RectTransform* rt : s.rects) sum += rt->WorldRect().width;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_UiLayoutAllRects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
