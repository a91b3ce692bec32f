#pragma once
// The financial category of an account item. 6 is the forms' and filters' "no choice" and has no
// name.
#include <cstdint>
#include <map>
#include <string>

namespace kiv::format {

enum FinancialCategory : std::uint32_t {
    REVENUE = 1,    // 収益
    EXPENSE = 2,    // 費用
    ASSET = 3,      // 資産
    LIABILITY = 4,  // 負債
    CAPITAL = 5,    // 資本
};

// Built afresh at each call: the option list of the category select boxes and the names that
// rows, statements and exports show.
inline std::map<unsigned, std::string> financial_category_names() {
    return {{REVENUE, "収益"},
            {EXPENSE, "費用"},
            {ASSET, "資産"},
            {LIABILITY, "負債"},
            {CAPITAL, "資本"}};
}

}  // namespace kiv::format
