// CurrencySave: the currency sub-record (root key "currencySave"), one saved
// amount per currency: {"currency":[{"id":"SoftCurrency","value":250}]}.
//
// CurrencySaveObject keeps its amount in a guarded holder (Value) while the
// game runs and as a plain integer (value) in the text; the before-serialize
// step copies the live amount out, the after-deserialize step seals the read
// one in. `value` therefore always holds the last amount that passed its check
// (read from the file or written to it).
//
// A live amount whose check fails (edited in memory) is never written: the
// before-serialize step keeps the last good `value`, puts the holder back to
// it, and hands the failure to TamperReporter (the currency manager installs
// one that logs and reports to analytics). GuardedValue() does the same for
// readers, so a tampered amount never escapes into the frame loop.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "saves/Save.h"
#include "saves/SecureInteger.h"

namespace ZUM::Saves {

class CurrencySaveObject : public engine::json::KeepsUnknownKeys {
  public:
    /// Told which entry failed its check and why (the amount is already back to `value`).
    using TamperReporter = std::function<void(const CurrencySaveObject&, const TamperError&)>;
    /// Per run; empty: the failure is only logged.
    static TamperReporter& OnTamper();

    CurrencySaveObject() = default;
    CurrencySaveObject(std::string id, std::int32_t value);

    const std::string& Id() const { return id; }
    /// The live amount (throws TamperError when its check fails).
    SecureInteger Value;
    /// The live amount; on a failed check the last good amount, restored (see above).
    std::int32_t GuardedValue();
    /// The amount as last written or read.
    std::int32_t SavedValue() const { return value; }

    template <class Fields>
    void VisitFields(Fields& f) {
        f("id", id);
        f("value", value);
    }
    void OnBeforeSerialize() { value = GuardedValue(); }
    void OnAfterDeserialize() { Value = SecureInteger(value); }

  private:
    std::string id;
    std::int32_t value = 0;
};

class CurrencySave : public Save {
  public:
    std::vector<CurrencySaveObject>& Currency() { return currency; }
    const std::vector<CurrencySaveObject>& Currency() const { return currency; }

    template <class Fields>
    void VisitFields(Fields& f) {
        Save::VisitFields(f);
        f("currency", currency);
    }

  private:
    std::vector<CurrencySaveObject> currency;
};

}  // namespace ZUM::Saves
