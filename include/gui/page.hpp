/*
 * Numbers the client's main pages from 1; NONE, past the last, is the store's starting page.
 */
#pragma once
#include <cstdint>

namespace kiv::gui::page {
enum MAIN : std::int32_t {
    ACCOUNT_ITEM = 1,
    JOURNAL_DESCRIPTION = 2,
    JOURNAL = 3,
    SUBJOURNAL = 4,
    GENERAL_LEDGER = 5,
    FINANCIAL_STATEMENT = 6,
    SYSTEM_MESSAGE = 7,
    NONE = 8,
};
}  // namespace kiv::gui::page
