#pragma once
// The cells of one statement line's row: the account name and the amount (in decimal, "-" before
// a negative one, no grouping), each a white cell one pixel narrower than its column and lower
// than the row, black text centred. The statement table calls it for each row it builds.
#include <list>
#include <vector>

#include "format/quorvel/financial_statement.hpp"
#include "gui/components/atoms/table/table_component.hpp"
#include "gui/mod.hpp"

class FinancialStatementTableRecordGenerator {
  public:
    // Rows `height` high, in columns of `td_width`, text at `text_size`.
    FinancialStatementTableRecordGenerator(kiv::gui::MOD mod, unsigned int height,
                                           std::vector<unsigned int> td_width,
                                           unsigned int text_size);

    std::list<TdComponent> operator()(kiv::format::FinancialStatement line) const;

  private:
    kiv::gui::MOD mod;
    unsigned int height;
    std::vector<unsigned int> td_width;
    unsigned int text_size;
};
