// Runs the program with parsed options: a tool command from the table, or the
// game. The game: checks the run's files, makes the engine (seed, screen size),
// lets the hooks set it up, builds and loads the scene, then steps frames in
// headless mode (fixed 1/60 s each, as fast as the CPU allows) or hands the
// run to the window loop.
//
// Exit codes: 0 fine; 1 the run went on but something it was asked for failed
// (a dump, a screenshot, a tap); 2 the run could not start (bad script, a file
// that cannot be written, no window in this build, a headless run with no end).
#pragma once

#include "app/AppHooks.h"
#include "app/Options.h"

namespace app {

/// With the real game's hooks.
int Run(const Options& options);
int Run(const Options& options, const AppHooks& hooks);
/// The game itself (tool commands that run the game, e.g. with another scene, call this).
int RunGame(const Options& options, const AppHooks& hooks);

}  // namespace app
