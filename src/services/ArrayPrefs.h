// ArrayPrefs: int32 lists kept in the preferences store as text (the high-score
// table is one).
//
// Stored form: the standard Base64 text (with "=" padding) of one type byte (1
// for 32-bit integers) followed by each value as 4 bytes, two's complement,
// least significant byte first. Values 0, 12, 30 are the bytes
// 01 | 00 00 00 00 | 0C 00 00 00 | 1E 00 00 00.
//
// Reading a value that cannot be such a list is refused with an error log and
// gives no entries: text that is not Base64, or whose byte count minus 1 is not
// a multiple of 4, logs "Corrupt preference file for " + key; a type byte
// other than 1 logs key + " is not a Int32 array". Callers that need a table of
// a fixed size recover from the empty result themselves. Writes do not save the
// store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZUM {

class ArrayPrefs {
  public:
    ArrayPrefs() = delete;

    /// Stores `values` under `key` (the store is not saved).
    static void SetIntArray(std::string_view key, const std::vector<std::int32_t>& values);
    /// The stored list; `defaultSize` copies of `defaultValue` when the key is absent;
    /// empty (with an error logged) when the stored value is refused.
    static std::vector<std::int32_t> GetIntArray(std::string_view key,
                                                 std::int32_t defaultValue = 0,
                                                 std::size_t defaultSize = 0);

    /// The stored text for `values`.
    static std::string EncodeIntArray(const std::vector<std::int32_t>& values);
    /// The list in `text`; empty with the error logged (naming `key`) when refused.
    static std::vector<std::int32_t> DecodeIntArray(std::string_view key, std::string_view text);
};

}  // namespace ZUM
