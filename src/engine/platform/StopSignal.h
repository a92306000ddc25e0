// Stopping on SIGTERM and SIGINT, as a normal quit does.
//
// Install() replaces the default action of both signals with a handler that
// only notes the signal; the run's loops look at Received() once a frame (or
// between two writes) and end the way a quit does: the last save, the
// preferences, the dump. The run then exits with ExitCode() (128 + the
// signal's number), so a tool can tell a stopped run from a finished one. The
// handler stays for one delivery only: the same signal sent again while the
// run is ending takes the default action and ends the process at once.
#pragma once

namespace engine::stop_signal {

/// Notes SIGTERM and SIGINT from now on (replacing whatever handled them).
void Install();
/// The number of the first stop signal received, 0 while none has come.
int Received();
/// 128 + Received() once a signal came, else `otherwise`.
int ExitCode(int otherwise);
/// Forgets a received signal (tests that raise one).
void Clear();

}  // namespace engine::stop_signal
