/*
 * Recovers a currency amount whose check failed and passes the failure to an installed reporter,
 * or to the log without one.
 */
#include "meta/currency/CurrencySave.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ZUM::Saves {

namespace {
struct TamperReporterSlot {
    CurrencySaveObject::TamperReporter reporter;
};
}  // namespace

CurrencySaveObject::TamperReporter& CurrencySaveObject::OnTamper() {
    static CurrencySaveObject::TamperReporter withoutEngine;
    engine::Engine* e = engine::Engine::Current();
    // Each engine has its own reporter; the static one serves only while no engine exists.
    return e ? e->Service<TamperReporterSlot>().reporter : withoutEngine;
}

CurrencySaveObject::CurrencySaveObject(std::string id_, std::int32_t value_)
    : Value(value_), id(std::move(id_)), value(value_) {}

std::int32_t CurrencySaveObject::GuardedValue() {
    try {
        return Value.GetValue();
    } catch (const TamperError& e) {
        // Restored before reporting. With 100 saved and 50 added since, a failure returns to 100.
        Value = SecureInteger(value);
        if (const TamperReporter& report = OnTamper()) {
            report(*this, e);
        } else {
            engine::log::Error(
                "Currency {0} failed its check ({1}); back to the last saved amount {2}", id,
                e.what(), value);
        }
        return value;
    }
}

}  // namespace ZUM::Saves
