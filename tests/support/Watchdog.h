// Ends the test process if a test is still running after a few seconds: for
// tests of code that must never wait (reads of FIFOs and the like), so that a
// regression fails the run instead of hanging it.
#pragma once

#include <unistd.h>

namespace testsupport {

class Watchdog {
  public:
    explicit Watchdog(unsigned seconds = 10) { ::alarm(seconds); }
    ~Watchdog() { ::alarm(0); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};

}  // namespace testsupport
