#pragma once
// TABLE_PROPS of a cell: its column's width, after the widths of the columns before it.
// A row with more cells than its table has columns is a layout error.
#include <string>

#include "assert/assert.hpp"
#include "gui/components/atoms/table/table_layout.hpp"
#include "gui/dom/dom.hpp"

namespace kiv::gui {

struct DispatchFcUpdateTdProps {
    DOM* dom;  // not owned

    template <class T>
    void operator()(T* view) const {
        view->rel_x = 0;
        view->rel_y = 0;
        InheritedTableProps& context = dom->getTableProps();
        view->tr_height = context.tr_height;
        view->td_width_vec = context.td_width_vec;
        const std::uint32_t column = dom->getNodeNumber();
        kiv::assert::check_boolean(
            column < view->td_width_vec.size(),
            "include/gui/dispatcher/functions/dispatch_fc_update_td_props", 23,
            "[DISPATCH] td_width_vec(" + std::to_string(view->td_width_vec.size()) +
                ") <= node_number(" + std::to_string(column) + ")");
        view->rel_x =
            static_cast<std::int32_t>(table_layout::sum_widths(view->td_width_vec, column));
        view->w = view->td_width_vec[column];
        context.tr_height = view->tr_height;
        context.td_width_vec = view->td_width_vec;
    }
};

}  // namespace kiv::gui
