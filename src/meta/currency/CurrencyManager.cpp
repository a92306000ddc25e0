/*
 * Gives the game its view of saved currency amounts: lookups go from a Currency to a list index,
 * then to the live entry in the current save. Prepare must bind those indexes before amounts can
 * be read or changed, and RestoreSavedState rebuilds them after each load. Reads and additions go
 * through the entry's guarded amount, while GUI updates are separate calls that changing an amount
 * does not trigger.
 */
#include "meta/currency/CurrencyManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "meta/save/ProjectSaveManager.h"
#include "services/EventManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace ZUM::Managers {

namespace {

// Called after the entry has been put back, so SavedValue() is the amount now in force.
void ReportTamper(const Saves::CurrencySaveObject& entry, const Saves::TamperError& e) {
    engine::log::Error("Currency {0} failed its check; back to the last saved amount {1}",
                       entry.Id(), entry.SavedValue());
    if (AnalyticsManager::Prepared()) AnalyticsManager::NotifyException(e, "CurrencySaveObject");
}

}  // namespace

CurrencyManager::CurrencyManager() {
    defaultValues[Currency::SoftCurrency] = 0;
}

// Only the defaults are copied. Bindings start empty and restoreStepSet_ starts false, so a copy
// that was never prepared won't clear a restore step it didn't register.
CurrencyManager::CurrencyManager(const CurrencyManager& other)
    : Manager<CurrencyManager>(other), defaultValues(other.defaultValues) {}

CurrencyManager::~CurrencyManager() = default;

void CurrencyManager::Prepare() {
    // Installed before the restore below, because that may save, and serializing an entry checks
    // its amount.
    Saves::CurrencySaveObject::OnTamper() = ReportTamper;
    if (auto* saves = ProjectSaveManager::CurrentIfPrepared()) {
        engine::Ref<CurrencyManager> self(this);
        saves->SetRestoreStep(RestoreStep::Currency, [self] {
            if (self) self->RestoreSavedState();
        });
        restoreStepSet_ = true;
    }
    // The registered step serves later loads; this call binds to the record already in memory.
    RestoreSavedState();
}

void CurrencyManager::OnDestroyed() {
    if (restoreStepSet_)
        if (auto* saves = ProjectSaveManager::CurrentIfPrepared())
            saves->SetRestoreStep(RestoreStep::Currency, {});
    Manager<CurrencyManager>::OnDestroyed();
}

Saves::CurrencySave* CurrencyManager::CurrencySave() {
    auto* saves = ProjectSaveManager::Current();
    return saves ? &saves->CurrencySave() : nullptr;
}

void CurrencyManager::RestoreSavedState() {
    // Cleared before the save is looked up, so without a save every currency reads as unbound
    // rather than keeping old indexes.
    currencyDict.clear();
    Saves::CurrencySave* save = CurrencySave();
    if (!save) return;
    auto& list = save->Currency();
    bool added = false;
    for (Currency member : ALL_CURRENCIES) {
        const std::string_view name = CurrencyName(member);
        // The list size stands for "not found". It is also the index a newly appended entry gets:
        // with an empty list, index 0 is kept and the new entry lands at 0.
        std::size_t index = list.size();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].Id() == name) {
                index = i;
                // The first entry with a matching id wins; later duplicates stay in the list
                // unused.
                break;
            }
        if (index == list.size()) {
            list.emplace_back(std::string(name), GetDefaultValue(name));
            added = true;
        }
        currencyDict[member] = index;
    }
    // One save after the loop covers all the entries created, and a load that found them all
    // causes none.
    if (added) ProjectSaveManager::Current()->SaveLocal();
}

Saves::CurrencySaveObject* CurrencyManager::GetCurrencySaveObject(Currency currency) {
    auto it = currencyDict.find(currency);
    if (it == currencyDict.end()) return nullptr;
    Saves::CurrencySave* save = CurrencySave();
    // The range check covers a list that became shorter since binding. The returned pointer is for
    // immediate use, since growing the list can invalidate it.
    if (!save || it->second >= save->Currency().size()) return nullptr;
    return &save->Currency()[it->second];
}

bool CurrencyManager::CanAfford(Currency currency, std::int32_t price) {
    // An unbound currency counts as 0, so a price of 0 is affordable and a price of 1 is not.
    return CurrencyGet(currency) >= price;
}

std::int32_t CurrencyManager::CurrencyGet(Currency currency) {
    Saves::CurrencySaveObject* entry = GetCurrencySaveObject(currency);
    return entry ? entry->GuardedValue() : 0;
}

void CurrencyManager::CurrencyAdd(Currency currency, std::int32_t value) {
    Saves::CurrencySaveObject* entry = GetCurrencySaveObject(currency);
    if (!entry) return;
    entry->GuardedValue();  // a failed check puts the amount back before adding
    entry->Value.AddValue(value);
}

void CurrencyManager::CurrencySet(Currency currency, std::int32_t value) {
    if (Saves::CurrencySaveObject* entry = GetCurrencySaveObject(currency))
        entry->Value.SetValue(value);
}

Currency CurrencyManager::CurrencyParse(std::string_view name) {
    if (auto parsed = CurrencyFromName(name)) return *parsed;
    throw std::invalid_argument(fmt::format("'{0}' is not a currency", name));
}

std::int32_t CurrencyManager::GetDefaultValue(std::string_view name) const {
    // CurrencyParse throws for an unknown name; a known currency without a default gives 0.
    auto it = defaultValues.find(CurrencyParse(name));
    return it == defaultValues.end() ? 0 : it->second;
}

std::string CurrencyManager::CoinsText(std::int32_t coins) {
    // fmt::runtime moves format checking to run time, so a malformed COINS_GUI_FORMAT throws here
    // instead of failing to compile.
    return fmt::format(fmt::runtime(COINS_GUI_FORMAT), coins);
}

void CurrencyManager::UpdateCoinsGui() {
    EventManager::TriggerGuiEvent("GlobalCoinsUpdate",
                                  CoinsText(CurrencyGet(Currency::SoftCurrency)));
}

void CurrencyManager::UpdateCoinsGuiLocal(std::int32_t coins) {
    // Shows the number passed in and leaves the stored balance untouched.
    EventManager::TriggerGuiEvent("LocalCoinsUpdate", CoinsText(coins));
}

}  // namespace ZUM::Managers
