// SecureString: a text guarded against edits made behind its back (see
// SecureSeal.h). Not written to JSON. Reads whose check fails raise TamperError.
#pragma once

#include <string>
#include <string_view>

#include "saves/SecureSeal.h"

namespace ZUM::Saves {

class SecureString {
  public:
    SecureString() : SecureString(std::string{}) {}
    explicit SecureString(std::string value) { SetValue(std::move(value)); }

    void SetValue(std::string value);
    /// The text; throws TamperError when the check fails.
    const std::string& GetValue() const;
    /// SetValue(GetValue() + value).
    void AppendValue(std::string_view value);

  private:
    friend struct SecureValueTestAccess;
    std::string coreValue;
    seal::Seal seal_;
};

}  // namespace ZUM::Saves
