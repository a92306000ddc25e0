/*
 * Keeps a plain int32 and its seal in step: every write here ends in Reseal, and every read goes
 * through the check in GetValue.
 */
#include "saves/SecureInteger.h"

#include <algorithm>

namespace ZUM::Saves {

SecureInteger::SecureInteger(std::int32_t value, Callback callback)
    : coreValue(value), onValueChanged(std::move(callback)) {
    Reseal();
}

void SecureInteger::SetValue(std::int32_t value) {
    coreValue = value;
    Reseal();
}

void SecureInteger::SetValueMax(std::int32_t value) {
    // Reads first, so a value that fails its check throws here instead of being sealed again.
    SetValue(std::max(GetValue(), value));
}

// Adding 1 to 2147483647 gives -2147483648.
void SecureInteger::AddValue(std::int32_t value) {
    const std::int32_t previous = GetValue();
    // Wrap-around addition, done in unsigned arithmetic where overflow is defined.
    SetValue(static_cast<std::int32_t>(static_cast<std::uint32_t>(previous) +
                                       static_cast<std::uint32_t>(value)));
    // Runs after the new value is stored and sealed, so a callback that calls GetValue sees the
    // sum.
    if (onValueChanged) onValueChanged(previous);
}

std::int32_t SecureInteger::GetValue() const {
    if (!seal::Matches(seal_, seal::BytesOf(coreValue)))
        throw TamperError("SecureInteger: the value was changed behind its back");
    return coreValue;
}

std::string SecureInteger::ToString() const {
    return std::to_string(GetValue());
}

}  // namespace ZUM::Saves
