#include "engine/audio/AlsaMessages.h"

#include <cstdarg>
#include <cstdio>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#include "engine/core/Log.h"

namespace engine {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
namespace {

// ALSA's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

// NOLINTNEXTLINE(cert-dcl50-cpp): the signature is ALSA's C callback.
void ToDebugLog(const char* file, int line, const char* function, int, const char* format, ...) {
    char message[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    log::Debug("ALSA lib {}:{}:({}) {}", file ? file : "?", line, function ? function : "?",
               message);
}

}  // namespace

void QuietAlsaMessages() {
    static const bool done = [] {
        // Kept open for the process's life: the handler lives in this copy of the library,
        // which SDL's own dlopen of the same name shares.
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa) return false;
        auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        return set != nullptr && set(&ToDebugLog) == 0;
    }();
    (void)done;
}

#else

void QuietAlsaMessages() {}

#endif

}  // namespace engine
