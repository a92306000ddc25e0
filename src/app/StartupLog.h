// The start-up milestones of a verbose (-v) run, logged once each as they are
// reached, with the time since the process started:
//   "start-up: first frame after N ms"                 the first frame has run
//   "start-up: main menu interactive after N ms (frame F)"
//                                                      the main menu has finished opening
//                                                      and takes taps
// tools/startup_figures.py reads these lines (and times their arrival itself).
// Called at the end of every frame; the state it keeps belongs to the engine.
#pragma once

namespace engine {
class Engine;
}

namespace app {

void LogStartupMilestones(engine::Engine& engine);

}  // namespace app
