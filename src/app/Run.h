// Runs the game with the given options: builds the scene, then steps frames in
// headless mode (fixed 1/60 s) or in the window.
#pragma once

#include "app/Options.h"

namespace app {
int Run(const Options& options);
}
