// SecureLong: a guarded 64-bit integer (see SecureSeal.h), held as text in a SecureString.
#pragma once

#include <cstdint>

#include "saves/SecureString.h"

namespace ZUM::Saves {

/// A signed 64-bit integer held as decimal text in a SecureString.
class SecureLong {
  public:
    SecureLong() : SecureLong(0) {}
    explicit SecureLong(std::int64_t value) { SetValue(value); }
    void SetValue(std::int64_t value);
    std::int64_t GetValue() const;
    /// Adds with 64-bit wrap-around.
    void AddValue(std::int64_t addValue);

  private:
    friend struct SecureValueTestAccess;
    SecureString longAsString;
};

}  // namespace ZUM::Saves
