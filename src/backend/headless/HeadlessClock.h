// The headless backend's clock: every frame is exactly 1/60 s of real time,
// whatever the CPU does, so runs are repeatable.
#pragma once

namespace backend::headless {
inline constexpr double kFrameSeconds = 1.0 / 60.0;
}
