/*
 * Builds a table's header row from stored column widths, colours and titles. The constructor
 * checks that the text fits the row height and that every title has a column width. The call
 * operator walks the titles in order and makes one bottom-centred label per title, sized to its
 * column width and the row height. It wraps each label as a cell whose generator holds its own
 * copy, so each call makes fresh cells from the same stored settings.
 */
#include "gui/components/molecules/table/table_header_generator.hpp"

#include "assert/assert.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"

TableHeaderGenerator::TableHeaderGenerator(kiv::gui::MOD mod, unsigned tr_height,
                                           std::vector<unsigned> td_width_vec, unsigned char r,
                                           unsigned char g, unsigned char b, unsigned char a,
                                           unsigned table_text_c_size, unsigned char text_r,
                                           unsigned char text_g, unsigned char text_b,
                                           std::list<std::string> headers)
    : mod(mod),
      tr_height(tr_height),
      td_width_vec(std::move(td_width_vec)),
      r(r),
      g(g),
      b(b),
      a(a),
      table_text_c_size(table_text_c_size),
      text_r(text_r),
      text_g(text_g),
      text_b(text_b),
      headers(std::move(headers)) {
    // The checks read the members, not the parameters, because td_width_vec and headers have
    // already been moved from.
    kiv::assert::check_boolean(this->tr_height >= this->table_text_c_size,
                               "[TABLE GENERATOR] tr_height < table_text_c_size");
    kiv::assert::check_boolean(this->td_width_vec.size() >= this->headers.size(),
                               "[TABLE HEADER GENERATOR] td_width_vec.size() < headers.size()");
}

std::list<TdComponent> TableHeaderGenerator::operator()() const {
    std::list<TdComponent> td_components;
    // i indexes td_width_vec in step with the list walk; the constructor's size check keeps
    // td_width_vec[i] in range, e.g. three titles need at least three widths, and any extra widths
    // go unused.
    std::size_t i = 0;
    for (const auto& title : headers) {
        // Bottom centre of the cell: with the table's row height equal to this one the
        // label fills its cell.
        BoxTextComponent header_box(mod, td_width_vec[i], tr_height, r, g, b, a,
                                    kiv::gui::box::BOTTOM_CENTER, false, title, table_text_c_size,
                                    text_r, text_g, text_b);
        // mutable lets the lambda call its copied label as a non-const object.
        td_components.emplace_back(mod, [header_box]() mutable { return header_box(); });
        ++i;
    }
    return td_components;
}
