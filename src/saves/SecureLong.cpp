/*
 * Stores the number as decimal text and parses it on each read, leaving the seal check to
 * SecureString.
 */
#include "saves/SecureLong.h"

#include "utils/Saturating.h"

#include <fmt/format.h>

#include "saves/SecureParse.h"

namespace ZUM::Saves {

void SecureLong::SetValue(std::int64_t value) {
    longAsString.SetValue(std::to_string(value));
}
std::int64_t SecureLong::GetValue() const {
    return detail::ParseSecureText<std::int64_t>(longAsString.GetValue(), "SecureLong");
}
void SecureLong::AddValue(std::int64_t addValue) {
    // The sum stops at the int64 limits.
    SetValue(SaturatingAdd(GetValue(), addValue));
}

}  // namespace ZUM::Saves
