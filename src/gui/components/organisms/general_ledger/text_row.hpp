#pragma once
// A row of plain text cells, as the read-only tables (general ledger, financial statements)
// show their records: each cell one pixel narrower than its column and lower than its row,
// white, centred, black text.
#include <list>
#include <string>
#include <vector>

#include "gui/components/atoms/table/table_component.hpp"
#include "gui/mod.hpp"

namespace kiv::gui {

std::list<TdComponent> text_row(MOD mod, unsigned row_height,
                                const std::vector<unsigned>& column_widths, unsigned text_size,
                                const std::vector<std::string>& texts);

}  // namespace kiv::gui
