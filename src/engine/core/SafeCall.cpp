/*
 * Turns the exception being handled into one log line, naming the component's type and hook when a
 * hook threw it.
 */
#include "engine/core/SafeCall.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

void LogCaughtException(std::string_view where, std::string_view hook) {
    const std::string_view dot = hook.empty() ? "" : ".";
    try {
        // Rethrows the current exception to recover its type; with none being handled, this would
        // call std::terminate.
        throw;
    } catch (const std::exception& e) {
        log::Exception("{}{}{}: {}", where, dot, hook, e.what());
    } catch (...) {
        log::Exception("{}{}{}: unknown exception", where, dot, hook);
    }
}

void LogHookException(const Component& component, std::string_view hook) {
    LogCaughtException(component.TypeName(), hook);
}

}  // namespace engine
