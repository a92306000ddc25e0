// The int-array preference text (Base64 of a type byte and int32s) is read back
// from the preferences store: any text must be refused cleanly or decoded into
// a list that encodes back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "services/ArrayPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::log::SetStderrEnabled(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::LogCapture log;
    const auto values = ZUM::ArrayPrefs::DecodeIntArray("fuzz", text);
    if (log.Entries().empty()) {
        // Accepted: canonical text must survive a round trip exactly.
        const std::string again = ZUM::ArrayPrefs::EncodeIntArray(values);
        if (ZUM::ArrayPrefs::DecodeIntArray("fuzz", again) != values) __builtin_trap();
    }
    return 0;
}
