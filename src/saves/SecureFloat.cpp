/*
 * Converts between float and text; the tamper check happens in the SecureString underneath, before
 * any parsing.
 */
#include "saves/SecureFloat.h"

#include <fmt/format.h>

#include "saves/SecureParse.h"

namespace ZUM::Saves {

void SecureFloat::SetValue(float value) {
    floatAsString.SetValue(fmt::format("{}", value));
}
float SecureFloat::GetValue() const {
    return detail::ParseSecureText<float>(floatAsString.GetValue(), "SecureFloat");
}

}  // namespace ZUM::Saves
