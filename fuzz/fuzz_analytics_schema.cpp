// The analytics schema is a JSON resource that studios edit by hand: any text
// must either be refused with a reason or read into events whose limit check
// runs without failing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/analytics/AnalyticsSchema.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = ZUM::Services::Analytics::ParseAnalyticsSchema(text);
    if (!parsed.schema) {
        if (parsed.error.empty()) __builtin_trap();
        return 0;
    }
    (void)ZUM::Services::Analytics::CheckSchemaLimits(*parsed.schema);
    for (const auto& e : parsed.schema->events) {
        if (parsed.schema->Find(e.name) == nullptr) __builtin_trap();
    }
    return 0;
}
