#pragma once
// Makes the header row of a table: one cell per title, each a label as wide as its column
// and as high as the header row. A plain function object: its owner keeps it (usually in
// a std::function<std::list<TdComponent>()>) and calls it whenever it builds a table; each
// call builds new components.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "gui/components/atoms/table/table_component.hpp"
#include "gui/components/mod.hpp"

class TableHeaderGenerator {
  public:
    // Fails "[TABLE GENERATOR] tr_height < table_text_c_size" when a title line would not
    // fit the row, then "[TABLE HEADER GENERATOR] td_width_vec.size() < headers.size()"
    // when a title has no column.
    TableHeaderGenerator(kiv::gui::MOD mod, unsigned tr_height, std::vector<unsigned> td_width_vec,
                         unsigned char r, unsigned char g, unsigned char b, unsigned char a,
                         unsigned table_text_c_size, unsigned char text_r, unsigned char text_g,
                         unsigned char text_b, std::list<std::string> headers);

    std::list<TdComponent> operator()() const;

  private:
    kiv::gui::MOD mod;
    unsigned tr_height;
    std::vector<unsigned> td_width_vec;
    unsigned char r, g, b, a;
    unsigned table_text_c_size;
    unsigned char text_r, text_g, text_b;
    std::list<std::string> headers;
};
