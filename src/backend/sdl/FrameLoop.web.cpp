#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <emscripten/stack.h>

#include <cstdint>

#include "backend/sdl/FrameLoop.h"

namespace backend::sdl {

namespace {

struct LoopState {
    std::function<FramePass()> pass;
    bool stopped = false;
};

// The page keeps the timings a test or a player's report reads
// (Module.vantleFrames, see tools/web/pre.js): when the first frame was
// presented and how long each frame's pass took.
// The body is JavaScript, which clang-format would take apart ("!==" into "!= =").
// clang-format off
EM_JS(void, RecordFramePass, (double startedAt, double endedAt), {
    if (Module.vantleFrames) Module.vantleFrames.record(startedAt, endedAt);
});
// clang-format on

// Returning to the browser unwinds the C++ calls that started the loop, and
// the wasm stack pointer goes back above their frames, so later calls would
// write over the objects they hold (the engine, the window, the session).
// The frames are kept instead: from the moment the calls are unwound (the
// first microtask), the stack pointer stays below `keepAbove`, so every later
// entry from the browser (animation frames, input and visibility events)
// runs on fresh stack beneath them. The pass runs at each animation frame
// until it returns 0.
using PassFunction = int (*)(LoopState*);

// The body is JavaScript, which clang-format would take apart ("!==" into "!= =").
// clang-format off
EM_JS(void, StartAnimationFrames, (LoopState * state, std::uintptr_t keepAbove, PassFunction pass), {
    var keep = function() { if (stackSave() > keepAbove) stackRestore(keepAbove); };
    Promise.resolve().then(keep);
    var frame = function() {
        keep();
        if (wasmTable.get(pass)(state)) requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
});
// clang-format on

int RunPass(LoopState* state) {
    if (state->stopped) return 0;
    const double startedAt = emscripten_get_now();
    const FramePass done = state->pass();
    if (done.drew) RecordFramePass(startedAt, emscripten_get_now());
    if (done.next == FramePass::Next::Stop) state->stopped = true;
    return state->stopped ? 0 : 1;
}

// Animation frames stop while the tab is hidden: the pass that sees the
// window hidden (and pauses and saves) runs at once instead.
EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* state) {
    if (event->hidden) RunPass(static_cast<LoopState*>(state));
    return EM_FALSE;
}

}  // namespace

void RunFrameLoop(std::function<FramePass()> pass) {
    // Lives as long as the page: nothing after the loop's start ever runs.
    auto* state = new LoopState{std::move(pass)};
    emscripten_set_visibilitychange_callback(state, EM_FALSE, &VisibilityChanged);
    // Pacing is the browser's: one pass per animation frame (the display's rate).
    const std::uintptr_t keepAbove = (emscripten_stack_get_current() - 4096) & ~std::uintptr_t{15};
    StartAnimationFrames(state, keepAbove, &RunPass);
    emscripten_unwind_to_js_event_loop();
}

}  // namespace backend::sdl
