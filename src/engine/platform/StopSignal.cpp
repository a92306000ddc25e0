#include "engine/platform/StopSignal.h"

#include <csignal>

namespace engine::stop_signal {

namespace {

volatile std::sig_atomic_t g_received = 0;

extern "C" void NoteStopSignal(int signal) {
    if (g_received == 0) g_received = signal;
}

}  // namespace

void Install() {
    struct sigaction action {};
    action.sa_handler = NoteStopSignal;
    sigemptyset(&action.sa_mask);
    // Once handled, the next one takes the default action: a second Ctrl-C always ends it.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int Received() {
    return g_received;
}

int ExitCode(int otherwise) {
    const int signal = g_received;
    return signal ? 128 + signal : otherwise;
}

void Clear() {
    g_received = 0;
}

}  // namespace engine::stop_signal
