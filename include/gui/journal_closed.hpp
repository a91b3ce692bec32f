#pragma once
#include <cstdint>

// The mode of the operation windows of the general-ledger and financial-statement pages. Each
// table page owns one value; its operation page, header, closed-period picker and filter hold
// pointers to it.
namespace kiv::gui::journal_closed {
enum OPERATION : std::uint32_t {
    CLOSE = 0,           // window closed
    JOURNAL_CLOSED = 1,  // closed-period choice (集計日)
    FILTER = 2,          // filter (抽出), general ledger only
    // the names the other pages' modes use for the same values
    CLOSED = CLOSE,
    SELECT = JOURNAL_CLOSED,
};
}  // namespace kiv::gui::journal_closed
