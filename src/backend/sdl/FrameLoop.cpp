#include "backend/sdl/FrameLoop.h"

#include <SDL.h>

namespace backend::sdl {

void RunFrameLoop(std::function<FramePass()> pass) {
    for (;;) {
        const FramePass done = pass();
        switch (done.next) {
            case FramePass::Next::Stop:
                return;
            case FramePass::Next::Idle:
                // Nothing runs while paused; wake for events only (they stay queued).
                SDL_WaitEventTimeout(nullptr, 250);
                break;
            case FramePass::Next::Frame:
                if (done.restSeconds > 0.001)
                    SDL_Delay(static_cast<Uint32>(done.restSeconds * 1000.0));
                break;
        }
    }
}

}  // namespace backend::sdl
