#pragma once
// The view records of the table, row and cell atoms: a view followed by the grid values
// that a table hands down to its rows and a row to its cells.
#include <cstdint>
#include <vector>

#include "gui/view/view.hpp"

namespace kiv::gui {

struct TableProps {
    // sum of the column widths (table only)
    std::uint32_t width = 0;
    // tr_height times the number of rows (table only)
    std::uint32_t height = 0;
    std::uint32_t tr_height = 0;
    std::vector<unsigned> td_width_vec;
};

// Lies on its parent and takes its size from it.
template <class T>
struct Table : View<T>, TableProps {};

// Keeps the width and height that the table-props pass computes for it.
template <class T>
struct Tr : View<T>, TableProps {
    Tr() {
        this->inherit_w = false;
        this->inherit_h = false;
    }
};

// Takes its width from its column, its height from the row.
template <class T>
struct Td : View<T>, TableProps {
    Td() { this->inherit_w = false; }
};

}  // namespace kiv::gui
