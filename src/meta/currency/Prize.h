// Prize and PrizeItem: a reward made of named amounts (the achievements'
// rewards). A currency item (name "SoftCurrency") opens into the coins; any
// other name opens into nothing.
//
// The operators work in place and share items: `prize * 3` multiplies the
// prize's own items and returns it; `left + right` grows `left`'s items of the
// same name and appends right's other items as the same objects (a later change
// to one shows in both prizes). Items are therefore held by shared pointer.
// JSON form: {"items":[{"name":"SoftCurrency","amount":10},...]}.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/FieldJson.h"
#include "meta/currency/Currency.h"

namespace ZUM {

class PrizeItem : public engine::json::KeepsUnknownKeys {
  public:
    PrizeItem() = default;
    /// A named amount; not a currency item until a write and a read resolve the name.
    PrizeItem(std::string currency, std::int32_t amount);
    /// A currency item.
    PrizeItem(ZUM::Currency currency, std::int32_t amount);
    virtual ~PrizeItem() = default;
    PrizeItem(const PrizeItem&) = default;
    PrizeItem& operator=(const PrizeItem&) = default;

    std::string name;
    std::int32_t amount = 0;

    bool CurrencySet() const { return currencySet; }
    ZUM::Currency GetCurrency() const { return currency; }

    /// Adds a currency item's amount to the balance; other items give nothing.
    virtual void Open();
    /// "<name>: <amount>,".
    std::string ToString() const;

    template <class Fields>
    void VisitFields(Fields& f) {
        f("name", name);
        f("amount", amount);
    }
    void OnBeforeSerialize();
    void OnAfterDeserialize();

  private:
    void OpenCurrency();

    bool currencySet = false;
    ZUM::Currency currency = ZUM::Currency::SoftCurrency;
};

/// Serialises as a PrizeItem object; shared so that `+` can share items between prizes.
struct PrizeItemRef {
    std::shared_ptr<PrizeItem> item = std::make_shared<PrizeItem>();
    template <class Fields>
    void VisitFields(Fields& f) {
        item->VisitFields(f);
    }
    void OnBeforeSerialize() { item->OnBeforeSerialize(); }
    void OnAfterDeserialize() { item->OnAfterDeserialize(); }
};

class Prize : public engine::json::KeepsUnknownKeys {
  public:
    Prize() = default;
    explicit Prize(const std::vector<std::shared_ptr<PrizeItem>>& items);

    void AddItem(std::shared_ptr<PrizeItem> item);
    /// Opens every item, in order.
    void Consume();
    /// True when at least one item has an amount above 0. (The name reads the other
    /// way; callers rely on this meaning.)
    bool Empty() const;
    /// "Prize [<item texts joined with nothing>]".
    std::string ToString() const;

    std::vector<std::shared_ptr<PrizeItem>> Items() const;
    std::size_t Count() const { return items.size(); }

    /// Multiplies every item's amount in place; returns this prize.
    Prize& operator*=(std::int32_t mul);
    /// Adds right's items into this prize in place (see the header); returns this prize.
    Prize& operator+=(const Prize& right);

    template <class Fields>
    void VisitFields(Fields& f) {
        f("items", items);
    }

  private:
    std::vector<PrizeItemRef> items;
};

/// `prize * mul`: in place, returns the same prize.
Prize& operator*(Prize& prize, std::int32_t mul);
/// `left + right`: in place on `left`, returns it.
Prize& operator+(Prize& left, const Prize& right);

}  // namespace ZUM
