// Programmer-error checks.
//
// VANTLE_CHECK(cond, message) states something the caller must guarantee (a
// routine started on a live host, a reference tested before use). When it
// fails, debug builds stop with the message (which names the fix); release
// builds log it at the Assert level and the caller goes on with a no-op.
// Tests can install a handler to observe failures without stopping.
//
// VANTLE_CHECK returns whether the condition held, and a caller may ignore
// that. Where a failed check must stop the operation in every build, use the
// returning forms: VANTLE_CHECK_OR_RETURN(cond, message, value) reports the
// failure and returns `value` from the enclosing function;
// VANTLE_CHECK_OR_RETURN_VOID(cond, message) does the same in a function that
// returns nothing.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

using AssertHandler = std::function<void(std::string_view message, const char* file, int line)>;

/// Replaces the failure handler; returns the previous one. An empty handler
/// restores the default (abort in debug builds, log in release builds).
AssertHandler SetAssertHandler(AssertHandler handler);

void ReportAssertFailure(std::string_view message, const char* file, int line);

}  // namespace engine

#define VANTLE_CHECK(cond, message) \
    ((cond) ? true : (::engine::ReportAssertFailure((message), __FILE__, __LINE__), false))

#define VANTLE_CHECK_OR_RETURN(cond, message, value)                      \
    do {                                                                  \
        if (!(cond)) {                                                    \
            ::engine::ReportAssertFailure((message), __FILE__, __LINE__); \
            return value;                                                 \
        }                                                                 \
    } while (false)

#define VANTLE_CHECK_OR_RETURN_VOID(cond, message)                        \
    do {                                                                  \
        if (!(cond)) {                                                    \
            ::engine::ReportAssertFailure((message), __FILE__, __LINE__); \
            return;                                                       \
        }                                                                 \
    } while (false)
