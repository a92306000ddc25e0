// UI animation cost: 200 GUI elements, each looping a two-point animation that
// moves (spring), scales and fades it, stepped by the frame loop with no
// renderer attached (rendering excluded). Target: <= 0.3 ms per frame.
//
// Variants: plain objects (world transforms), and UI rectangles three levels
// deep under a panel (positions go through the rectangle layout), moving by
// world position or by anchored position.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gui/animations/UiAnimations.h"

namespace {

constexpr int ELEMENTS = 200;

Gui::Animation Loop(engine::GameObject& away, engine::GameObject& home) {
    Gui::AnimationPoint out;
    out.movementAnimation = out.scaleAnimation = out.alphaAnimation = true;
    out.destinationObject = &away;
    out.animFunctionType = Gui::AnimFunc::springXY;
    out.scaleMultiplier = {1.2f, 1.2f};
    out.alpha = 0.5f;
    out.time = 0.5f;
    Gui::AnimationPoint back = out;
    back.destinationObject = &home;
    back.animFunctionType = Gui::AnimFunc::smoothStep;
    back.scaleMultiplier = {1, 1};
    back.alpha = 1;
    return {"Pulse", true, {out, back}};
}

void Run(benchmark::State& state, bool rectangles, bool localPositions) {
    engine::Engine e;
    auto& scene = e.GetScene();
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    engine::GameObject& panel = scene.CreateObject("Panel", &canvas);
    if (rectangles) {
        canvas.AddComponent<engine::RectTransform>().Stretch();
        panel.AddComponent<engine::RectTransform>().SetSizeDelta({900, 1600});
    }
    std::vector<Gui::UiAnimations*> animators;
    for (int i = 0; i < ELEMENTS; ++i) {
        auto& row = scene.CreateObject("Row" + std::to_string(i), &panel);
        auto& element = scene.CreateObject("Element", &row);
        auto& away = scene.CreateObject("Away", &row);
        auto& home = scene.CreateObject("Home", &row);
        if (rectangles) {
            row.AddComponent<engine::RectTransform>().SetAnchoredPosition(
                {0, static_cast<float>(i * 8 - 800)});
            element.AddComponent<engine::RectTransform>();
            away.AddComponent<engine::RectTransform>().SetAnchoredPosition({300, 0});
            home.AddComponent<engine::RectTransform>();
        } else {
            away.SetLocalPosition({3, 0, 0});
        }
        element.AddComponent<engine::CanvasGroup>();
        auto& anim = element.AddComponent<Gui::UiAnimations>();
        anim.useLocalPos = localPositions;
        anim.animations = {Loop(away, home)};
        animators.push_back(&anim);
    }
    scene.Load();
    e.RunFrame(1.0 / 60);
    for (auto* anim : animators) anim->Animate("Pulse");
    for (int i = 0; i < 90; ++i) e.RunFrame(1.0 / 60);  // every element well into its loop

    for (auto _ : state) e.RunFrame(1.0 / 60);
    int running = 0;
    for (auto* anim : animators) running += anim->AnimationIsRunning();
    state.counters["animated"] = running;
    state.counters["routines"] = static_cast<double>(e.Routines().LiveCount());
}

void BM_UiAnimations200Objects(benchmark::State& state) {
    Run(state, false, false);
}
void BM_UiAnimations200RectanglesWorld(benchmark::State& state) {
    Run(state, true, false);
}
void BM_UiAnimations200RectanglesLocal(benchmark::State& state) {
    Run(state, true, true);
}

BENCHMARK(BM_UiAnimations200Objects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiAnimations200RectanglesWorld)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiAnimations200RectanglesLocal)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
