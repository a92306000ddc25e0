/*
 * Restarts a ratio check on every focus change; the check waits for the end of the frame before it
 * reads the screen size.
 */
#include "core/ScreenManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"

namespace ZUM::Managers {

namespace {
constexpr const char* kCheckRoutine = "CheckScreenRatio";
}

void ScreenManager::OnApplicationFocus(bool /*focused*/) {
    // Stopped first so that quick focus changes do not leave several checks waiting.
    TryStopCoroutine(kCheckRoutine);
    TryStartCoroutine(kCheckRoutine, CheckScreenRatio());
}

engine::Routine ScreenManager::CheckScreenRatio() {
    co_await engine::EndOfFrame{};
    const engine::Screen& screen = GetEngine().Service<engine::Screen>();
    // A 1080 x 1920 screen gives 0.5625, rounded to 0.56; a height of 0 gives 0 instead of a
    // division.
    const float ratio = screen.height > 0
                            ? std::nearbyint(static_cast<float>(screen.width) /
                                             static_cast<float>(screen.height) * 100.0f) /
                                  100.0f
                            : 0.0f;
    // The comparison is all there is: nothing acts on a changed ratio.
    [[maybe_unused]] const bool changed = ratio != savedScreenRatio;
}

}  // namespace ZUM::Managers
