// SecureInteger: an int32 guarded against edits made behind its back (see
// SecureSeal.h). The one guarded holder that reaches a save: its JSON form is
// {"coreValue":n}. Reading a value whose check fails raises TamperError before
// anything changes; SetValue overwrites without reading, so it re-seals.
// A value read from a save is sealed as read (the file has its own hash).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "saves/SecureSeal.h"

namespace ZUM::Saves {

class SecureInteger {
  public:
    /// Told the previous value after each AddValue.
    using Callback = std::function<void(std::int32_t previous)>;

    SecureInteger() : SecureInteger(0) {}
    explicit SecureInteger(std::int32_t value, Callback onValueChanged = {});

    void SetValue(std::int32_t value);
    /// Stores the larger of the current value and `value`.
    void SetValueMax(std::int32_t value);
    /// Adds, stopping at the int32 limits; then calls the callback with the previous value.
    void AddValue(std::int32_t value);
    /// The value; throws TamperError when the check fails.
    std::int32_t GetValue() const;
    std::string ToString() const;

    template <class Fields>
    void VisitFields(Fields& f) {
        f("coreValue", coreValue);
    }
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() { Reseal(); }

  private:
    friend struct SecureValueTestAccess;  // tests simulate a memory edit
    void Reseal() { seal_ = seal::Make(seal::BytesOf(coreValue)); }

    std::int32_t coreValue = 0;
    Callback onValueChanged;
    seal::Seal seal_;
};

}  // namespace ZUM::Saves
