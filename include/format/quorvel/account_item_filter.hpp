#pragma once
// Named filters over account items: a key that says what is kept ("code:101") and a function
// that returns the items of a list that pass, in their order. Filters hand them to their
// table, pickers apply the year filter themselves.
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <utility>

#include "format/financial_category.hpp"
#include "format/quorvel/account_item.hpp"

namespace kiv::format::account_item {

using NamedFilter =
    std::pair<std::string, std::function<std::list<AccountItem>(std::list<AccountItem>)>>;

namespace filter {

namespace detail {
template <class Keep>
NamedFilter make(std::string key, Keep keep) {
    return {std::move(key), [keep](std::list<AccountItem> items) {
                std::list<AccountItem> kept;
                for (const auto& item : items)
                    if (keep(item)) kept.push_back(item);
                return kept;
            }};
}
}  // namespace detail

inline NamedFilter year(unsigned int value) {
    return detail::make("year:" + std::to_string(value),
                        [value](const AccountItem& item) { return item.year == value; });
}
inline NamedFilter code(unsigned int value) {
    return detail::make("code:" + std::to_string(value),
                        [value](const AccountItem& item) { return item.code == value; });
}
// Keeps the items whose name contains the text (byte-wise, case-sensitive).
inline NamedFilter name(std::string text) {
    return detail::make("name:" + text, [text](const AccountItem& item) {
        return item.name.find(text) != std::string::npos;
    });
}
inline NamedFilter category(FinancialCategory value) {
    return detail::make("category:" + std::to_string(static_cast<std::uint32_t>(value)),
                        [value](const AccountItem& item) {
                            return item.category == static_cast<std::uint32_t>(value);
                        });
}
inline NamedFilter color(std::string text) {
    return detail::make("color:" + text,
                        [text](const AccountItem& item) { return item.color == text; });
}

}  // namespace filter
}  // namespace kiv::format::account_item
