/*
 * Pays out rewards and does arithmetic on them. Consuming a prize opens its items in order, and
 * each currency item adds its amount to the currency manager's balance. The operators change
 * amounts through shared pointers, so a change reaches every prize holding the same item.
 */
#include "meta/currency/Prize.h"

#include "utils/Saturating.h"

#include <fmt/format.h>

#include "meta/currency/CurrencyManager.h"

namespace ZUM {

PrizeItem::PrizeItem(std::string currency_, std::int32_t amount_)
    : name(std::move(currency_)), amount(amount_) {}

PrizeItem::PrizeItem(ZUM::Currency currency_, std::int32_t amount_)
    : name(CurrencyName(currency_)), amount(amount_), currencySet(true), currency(currency_) {}

void PrizeItem::Open() {
    OpenCurrency();
}

void PrizeItem::OpenCurrency() {
    if (!currencySet) return;
    // Without a manager the amount is dropped; nothing is kept for a later try.
    if (auto* manager = Managers::CurrencyManager::Instance())
        manager->CurrencyAdd(currency, amount);
}

std::string PrizeItem::ToString() const {
    return fmt::format("{0}: {1},", name, amount);
}

void PrizeItem::OnBeforeSerialize() {
    // For a currency item the enum wins, so a changed name is overwritten on writing.
    if (currencySet) name = std::string(CurrencyName(currency));
}

void PrizeItem::OnAfterDeserialize() {
    const auto parsed = CurrencyFromName(name);
    // An unknown name clears the flag but leaves the old currency value, so check the flag first.
    currencySet = parsed.has_value();
    if (parsed) currency = *parsed;
}

Prize::Prize(const std::vector<std::shared_ptr<PrizeItem>>& items_) {
    for (const auto& item : items_) AddItem(item);
}

void Prize::AddItem(std::shared_ptr<PrizeItem> item) {
    // Dropping null here lets the other methods dereference items unchecked.
    if (item) items.push_back({std::move(item)});
}

void Prize::Consume() {
    for (auto& ref : Items()) ref->Open();
}

bool Prize::Empty() const {
    for (const auto& ref : items)
        if (ref.item->amount > 0) return true;
    return false;
}

std::string Prize::ToString() const {
    std::string joined;
    for (const auto& ref : items) joined += ref.item->ToString();
    return fmt::format("Prize [{0}]", joined);
}

std::vector<std::shared_ptr<PrizeItem>> Prize::Items() const {
    std::vector<std::shared_ptr<PrizeItem>> out;
    out.reserve(items.size());
    for (const auto& ref : items) out.push_back(ref.item);
    return out;
}

Prize& Prize::operator*=(std::int32_t mul) {
    // An item added twice is multiplied twice: 10 times 3 ends at 90.
    for (auto& ref : items) ref.item->amount = SaturatingMultiply(ref.item->amount, mul);
    return *this;
}

Prize& Prize::operator+=(const Prize& right) {
    // Right's items as they are now, so that `p + p` adds each item once.
    for (const auto& item : right.Items()) {
        PrizeItem* same = nullptr;
        for (auto& ref : items)
            if (ref.item->name == item->name) {
                // The first item of that name takes the amount; in `p + p`, 10 matches itself and
                // becomes 20.
                same = ref.item.get();
                break;
            }
        if (same)
            same->amount = SaturatingAdd(same->amount, item->amount);
        else
            items.push_back({item});
    }
    return *this;
}

Prize& operator*(Prize& prize, std::int32_t mul) {
    return prize *= mul;
}

Prize& operator+(Prize& left, const Prize& right) {
    return left += right;
}

}  // namespace ZUM
