/*
 * Builds one TdComponent per text. Each is a white BoxTextComponent made once and copied into its
 * cell's generator.
 */
#include "gui/components/organisms/general_ledger/text_row.hpp"

#include "gui/components/atoms/box_text/box_text_component.hpp"

namespace kiv::gui {

std::list<TdComponent> text_row(MOD mod, unsigned row_height,
                                const std::vector<unsigned>& column_widths, unsigned text_size,
                                const std::vector<std::string>& texts) {
    std::list<TdComponent> cells;
    // Texts beyond the widths, or widths beyond the texts, produce no cells.
    for (std::size_t i = 0; i < texts.size() && i < column_widths.size(); ++i) {
        BoxTextComponent cell(mod, column_widths[i] - 1, row_height - 1, 255, 255, 255, 255,
                              box::POS(4), false, texts[i], text_size, 0, 0, 0);
        cells.emplace_back(mod, [cell]() mutable { return cell(); });
    }
    return cells;
}

}  // namespace kiv::gui
