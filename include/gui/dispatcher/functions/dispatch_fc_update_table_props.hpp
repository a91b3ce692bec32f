#pragma once
// TABLE_PROPS of a table: its size from its rows, and the row height and column widths
// handed down to the rows through the node's table context.
#include "gui/components/atoms/table/table_layout.hpp"
#include "gui/dom/dom.hpp"

namespace kiv::gui {

struct DispatchFcUpdateTableProps {
    DOM* dom;  // not owned

    template <class T>
    void operator()(T* view) const {
        view->height = view->tr_height * static_cast<std::uint32_t>(dom->getChildCount());
        view->width = table_layout::sum_widths(view->td_width_vec);
        InheritedTableProps& context = dom->getTableProps();
        context.tr_height = view->tr_height;
        context.td_width_vec = view->td_width_vec;
    }
};

}  // namespace kiv::gui
