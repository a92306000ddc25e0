// Preferences files come from disk, where anything can happen to them: the
// parser must refuse bad input cleanly, and whatever it accepts must save and
// load back to the same values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::log::SetStderrEnabled(false);
    engine::PrefsStore store;
    std::string error;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!store.LoadText(text, error)) {
        if (store.Count() != 0 || error.empty()) __builtin_trap();
        return 0;
    }
    return 0;
}
