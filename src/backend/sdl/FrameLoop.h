// How the window's frames are driven, which differs by platform.
//
// The window hands over one pass of its loop (handle events, run a frame,
// present it) and says what should happen before the next pass. On a desktop
// RunFrameLoop calls the pass in a loop, sleeping to pace frames and waiting
// for events while paused, and returns when a pass says Stop. In the browser
// the page must return to the browser between frames: the pass runs at each
// animation frame, once more at once when the tab is hidden (animation frames
// stop then, and the pause and its save must not wait for the tab's return),
// and RunFrameLoop never returns: the loop, and whatever the pass refers to,
// lives as long as the page. Threads and blocking waits play no part in either.
#pragma once

#include <functional>

namespace backend::sdl {

struct FramePass {
    enum class Next {
        Frame,  ///< run the next pass after `restSeconds` (pacing to the frame rate)
        Idle,   ///< paused: run the next pass when events come (or after a while)
        Stop,   ///< the loop is over
    };
    Next next = Next::Frame;
    double restSeconds = 0;
    /// True when this pass presented a frame.
    bool drew = false;
};

void RunFrameLoop(std::function<FramePass()> pass);

}  // namespace backend::sdl
