// CurrencyManager: owns the coin balance. It binds each Currency to its entry
// in the currency sub-record of the current save, creating missing entries
// with their default amounts, and announces the balance to the GUI.
//
// Lifetime: a Manager (core/Manager.h), added at start-up after the save
// manager. Preparing binds to the record the save manager read and registers
// RestoreSavedState as the save manager's currency restore step, so every later
// load rebinds. None of the operations saves: callers ask for a save.
//
// A live amount that fails its check (edited in memory) does not stop the
// game: reads give the last good saved amount, the holder is put back to it,
// and the failure is logged and reported to analytics once per occurrence.
// The file keeps that last good amount.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/Manager.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencySave.h"

namespace ZUM::Managers {

class CurrencyManager : public Manager<CurrencyManager> {
    VANTLE_COMPONENT(CurrencyManager)
  public:
    /// The format of the coin texts: the coin icon, then the amount.
    static constexpr std::string_view COINS_GUI_FORMAT = "<sprite=\"gc_gui\" index=0>{0}";

    CurrencyManager();
    CurrencyManager(const CurrencyManager& other);
    ~CurrencyManager() override;

    /// The amount a new entry starts with (SoftCurrency: 0).
    std::map<Currency, std::int32_t> defaultValues;

    /// Rebinds every currency to the current save's entry (creating missing ones, then
    /// asking for a save when it did).
    void RestoreSavedState();

    bool CanAfford(Currency currency, std::int32_t price);
    /// 0 when the currency has no entry.
    std::int32_t CurrencyGet(Currency currency);
    /// Adds (a negative value spends; no lower bound but the int32 limits, where the
    /// balance stops instead of wrapping round). Nothing without an entry.
    void CurrencyAdd(Currency currency, std::int32_t value);
    void CurrencySet(Currency currency, std::int32_t value);
    void CurrencyReset(Currency currency) { CurrencySet(currency, 0); }
    /// The live entry, or nullptr.
    Saves::CurrencySaveObject* GetCurrencySaveObject(Currency currency);
    /// The member named exactly `name`; throws std::invalid_argument for any other text.
    static Currency CurrencyParse(std::string_view name);

    /// "GlobalCoinsUpdate" with the coin balance.
    void UpdateCoinsGui();
    /// "LocalCoinsUpdate" with the round's coins.
    void UpdateCoinsGuiLocal(std::int32_t coins);
    /// The coin text for `coins`.
    static std::string CoinsText(std::int32_t coins);

  protected:
    void Prepare() override;
    void OnDestroyed() override;

  private:
    std::int32_t GetDefaultValue(std::string_view name) const;
    /// The current save's currency sub-record, or nullptr without a save manager.
    static Saves::CurrencySave* CurrencySave();

    /// Live entries, as indexes into the sub-record's list (the list may grow).
    std::map<Currency, std::size_t> currencyDict;
    bool restoreStepSet_ = false;
};

}  // namespace ZUM::Managers
