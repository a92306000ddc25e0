// What opening and closing a screen, popup or dialog adds to a frame, through
// the real sampler scene (540 x 960, real assets and texts) stepped frame by
// frame as the headless game runs it: a tap opens the element, the transition
// plays out, a tap closes it again, the transition plays out. Frames are timed
// in the thread's CPU time, so other work on the machine does not count.
//
// Counters per cycle, in milliseconds:
//   open_ms / close_ms  the worst frame of the opening / closing stretch less a
//                       settled frame (the stutter the player sees);
//   open_total_ms / close_total_ms  every frame's extra cost over the stretch;
//   first_open_ms / first_close_ms  the same as open_ms / close_ms for the
//                       element's first cycle after the scene loaded;
//   settled_ms          a frame with nothing changing;
//   open_fonts          fonts the font library holds open at the end (one per
//                       face, size and outline; FontLibrary::MAX_OPEN_FONTS).
// Target: open_ms and close_ms <= 4 for every element.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GuiHarness.h"
#include "app/scene/sampler/SamplerScene.h"
#include "app/scene/sampler/SamplerServices.h"
#include "content/TextSetup.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiEventSystem.h"
#include "gui/GuiManager.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
// Long enough for any entering or leaving animation of the sampler to finish.
constexpr int SETTLE_FRAMES = 50;

struct Transition {
    std::vector<std::string> reach;  // taps from the main menu to where the element opens from
    std::string open;                // the tap that opens it
    std::string close;               // the tap that closes it
};

double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct SamplerRun {
    engine::Engine engine;
    engine::InputSystem input{engine};
    engine::UiEventSystem events{engine};

    SamplerRun() {
        engine.Service<engine::Screen>().Resize(540, 960);
        engine.Service<engine::Resources>().SetRoot(VANTLE_ASSET_DIR);
        ZUM::Content::SetUpText(engine);
        Gui::GuiDependencies::Install(engine, std::make_unique<app::sampler::SamplerServices>());
        app::sampler::BuildSamplerScene(engine);
        engine.GetScene().Load();
        Frames(SETTLE_FRAMES);
    }

    /// Milliseconds of CPU each frame took.
    std::vector<double> Frames(int n) {
        std::vector<double> times;
        times.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const double start = ThreadMilliseconds();
            engine.RunFrame(FRAME);
            times.push_back(ThreadMilliseconds() - start);
        }
        return times;
    }

    /// Presses and releases over `name` a frame apart, then lets the transition run; returns
    /// the frame times from the release on. Empty when nothing of that name is shown.
    std::vector<double> Tap(const std::string& name) {
        const std::optional<engine::Vec2> at = app::LocateGuiElement(engine, name);
        if (!at) return {};
        input.Push({engine::InputEvent::Type::TouchDown, *at, 0, {}});
        Frames(1);
        input.Push({engine::InputEvent::Type::TouchUp, *at, 0, {}});
        return Frames(SETTLE_FRAMES);
    }
};

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

struct Stretch {
    double worst = 0;
    double total = 0;
};

Stretch Extra(const std::vector<double>& frames, double settled) {
    Stretch s;
    for (double f : frames) {
        s.worst = std::max(s.worst, f - settled);
        s.total += std::max(0.0, f - settled);
    }
    return s;
}

struct Cycle {
    Stretch open, close;
    double settled = 0;
};

/// Opens and closes the element once; nothing when either tap found nothing.
std::optional<Cycle> RunCycle(SamplerRun& run, const Transition& t) {
    const std::vector<double> opening = run.Tap(t.open);
    const std::vector<double> closing = opening.empty() ? opening : run.Tap(t.close);
    if (closing.empty()) return std::nullopt;
    Cycle c;
    c.settled = Median(run.Frames(9));
    c.open = Extra(opening, c.settled);
    c.close = Extra(closing, c.settled);
    return c;
}

void RunTransition(benchmark::State& state, const Transition& t) {
    SamplerRun run;
    for (const std::string& step : t.reach)
        if (run.Tap(step).empty()) {
            state.SkipWithError(("nothing to tap called " + step).c_str());
            return;
        }
    const std::optional<Cycle> first = RunCycle(run, t);
    double open = 0, close = 0, openTotal = 0, closeTotal = 0, settled = 0;
    for (auto _ : state) {
        const std::optional<Cycle> c = first ? RunCycle(run, t) : std::nullopt;
        if (!c) {
            state.SkipWithError(("nothing to tap called " + t.open + " or " + t.close).c_str());
            return;
        }
        open += c->open.worst;
        close += c->close.worst;
        openTotal += c->open.total;
        closeTotal += c->close.total;
        settled += c->settled;
    }
    const auto perCycle = [](double v) {
        return benchmark::Counter(v, benchmark::Counter::kAvgIterations);
    };
    state.counters["open_ms"] = perCycle(open);
    state.counters["close_ms"] = perCycle(close);
    state.counters["open_total_ms"] = perCycle(openTotal);
    state.counters["close_total_ms"] = perCycle(closeTotal);
    state.counters["settled_ms"] = perCycle(settled);
    state.counters["first_open_ms"] = first->open.worst;
    state.counters["first_close_ms"] = first->close.worst;
    state.counters["open_fonts"] =
        static_cast<double>(engine::text::FontLibrary::Of(run.engine).OpenFontCount());
}

const Transition SETTINGS{{}, "Settings", "Close"};
const Transition ABOUT{{}, "About", "WithImageNext"};
const Transition SPLASHES{{}, "Splashes", "Back"};
const Transition WIDGETS{{}, "Widgets", "Back"};
const Transition BUTTONS{{"Widgets"}, "Buttons", "Back"};
const Transition COUNTERS{{"Widgets"}, "Counters", "Back"};
const Transition SNAP_LIST{{"Widgets"}, "SnapList", "Back"};
const Transition GLOW{{"Widgets"}, "Glow", "Back"};
const Transition NOTICE{{"Widgets"}, "Notice", "Back"};
const Transition ASK{{"Widgets", "Notice"}, "Ask", "NormalNext"};

BENCHMARK_CAPTURE(RunTransition, SettingsPopup, SETTINGS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunTransition, AboutDialog, ABOUT)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunTransition, SplashesScreen, SPLASHES)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunTransition, WidgetsScreen, WIDGETS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunTransition, ButtonsScreen, BUTTONS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunTransition, CountersScreen, COUNTERS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunTransition, SnapListScreen, SNAP_LIST)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunTransition, GlowScreen, GLOW)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunTransition, NoticePopup, NOTICE)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunTransition, AskDialog, ASK)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
