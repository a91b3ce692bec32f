#pragma once
// TABLE_PROPS of a row: one row height below the rows before it, as wide as the columns.
#include "gui/components/atoms/table/table_layout.hpp"
#include "gui/dom/dom.hpp"

namespace kiv::gui {

struct DispatchFcUpdateTrProps {
    DOM* dom;  // not owned

    template <class T>
    void operator()(T* view) const {
        InheritedTableProps& context = dom->getTableProps();
        view->tr_height = context.tr_height;
        view->td_width_vec = context.td_width_vec;
        view->rel_y = static_cast<std::int32_t>(
            table_layout::row_offset(dom->getNodeNumber(), view->tr_height));
        view->h = view->tr_height;
        view->w = table_layout::sum_widths(view->td_width_vec);
        context.tr_height = view->tr_height;
        context.td_width_vec = view->td_width_vec;
    }
};

}  // namespace kiv::gui
