/*
 * Keeps the plain number and its seal in step: writes end in Reseal, and reads go through
 * GetValue, which checks the seal first.
 */
#include "saves/SecureInteger.h"

#include <algorithm>

#include "utils/Saturating.h"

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
    // A failed check throws from GetValue before anything is stored, so the old value and seal
    // stay.
    SetValue(std::max(GetValue(), value));
}

void SecureInteger::AddValue(std::int32_t value) {
    const std::int32_t previous = GetValue();
    // Stops at the limits: a huge gain never turns a balance negative, nor a loss huge.
    SetValue(SaturatingAdd(previous, value));
    // The sum is already sealed, so the callback can read it; adding 0 calls it too.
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
