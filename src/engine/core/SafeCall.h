// The one boundary between engine-called code and the engine: every hook,
// routine step, wait condition, module call and callback the engine runs goes
// through CallHook or CallSafely. Whatever escapes (a std::exception or
// anything else thrown) is logged as an exception line and the caller carries
// on; nothing thrown by game code ends the frame loop.
//
// Lines read "<where>: <what>" ("<Type>.<hook>: <what>" for a hook), with
// "unknown exception" when what was thrown is not a std::exception. The where
// text is only built once something has been thrown.
#pragma once

#include <string_view>

namespace engine {

class Component;

/// Logs the exception being handled. Call only inside a catch block.
void LogCaughtException(std::string_view where, std::string_view hook = {});

/// Runs `fn`; anything it throws is logged under `where` and swallowed.
template <class F>
void CallSafely(std::string_view where, F&& fn) {
    try {
        fn();
    } catch (...) {
        LogCaughtException(where);
    }
}

/// Logs the exception being handled as thrown by `hook` of `component`.
void LogHookException(const Component& component, std::string_view hook);

/// Runs one hook of a component; anything it throws is logged and swallowed.
/// The hook's name is formatted only when something is thrown (hooks run on every
/// activation, so the common path allocates nothing).
template <class F>
void CallHook(Component& component, std::string_view hook, F&& fn) {
    try {
        fn();
    } catch (...) {
        LogHookException(component, hook);
    }
}

}  // namespace engine
