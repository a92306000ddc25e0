// SecureFloat: a guarded float (see SecureSeal.h), held as text in a SecureString.
#pragma once

#include <cstdint>

#include "saves/SecureString.h"

namespace ZUM::Saves {

/// A float held as its shortest round-trip decimal text in a
/// SecureString ("C" formatting and parsing, whatever the locale).
class SecureFloat {
  public:
    SecureFloat() : SecureFloat(0.0f) {}
    explicit SecureFloat(float value) { SetValue(value); }
    void SetValue(float value);
    float GetValue() const;
    void AddValue(float addValue) { SetValue(GetValue() + addValue); }

  private:
    friend struct SecureValueTestAccess;
    SecureString floatAsString;
};

}  // namespace ZUM::Saves
