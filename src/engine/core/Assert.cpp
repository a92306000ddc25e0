/*
 * Sends failed checks to one process-wide handler or, when that is empty, logs them and aborts in
 * builds without NDEBUG.
 */
#include "engine/core/Assert.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

namespace {
AssertHandler& handler() {
    // Built on first use, so it exists even for a check made during static initialisation.
    static AssertHandler h;
    return h;
}
}  // namespace

AssertHandler SetAssertHandler(AssertHandler h) {
    AssertHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

void ReportAssertFailure(std::string_view message, const char* file, int line) {
    if (handler()) {
        handler()(message, file, line);
        return;
    }
    log::Write(LogLevel::Assert, "{} ({}:{})", message, file, line);
#ifndef NDEBUG
    std::abort();
#endif
}

}  // namespace engine
