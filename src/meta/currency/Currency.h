// Currency: the game's currencies. This game has one, the coins. A member's
// name is also the id its amount is saved under ("SoftCurrency").
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace ZUM {

enum class Currency { SoftCurrency = 0 };

/// Every member, in declaration order.
inline constexpr std::array<Currency, 1> ALL_CURRENCIES = {Currency::SoftCurrency};

/// The member's name ("SoftCurrency").
constexpr std::string_view CurrencyName(Currency currency) {
    switch (currency) {
        case Currency::SoftCurrency:
            return "SoftCurrency";
    }
    return "";
}

/// The member whose name is exactly `name`, or none.
inline std::optional<Currency> CurrencyFromName(std::string_view name) {
    for (Currency c : ALL_CURRENCIES)
        if (CurrencyName(c) == name) return c;
    return std::nullopt;
}

}  // namespace ZUM
