#pragma once
// The row of one general-ledger line: date (YYYY-MM-DD), account, counterpart account,
// description, debit and credit in plain decimal. Built on a page builder's worker thread.
#include <list>
#include <vector>

#include "format/quorvel/general_ledger.hpp"
#include "gui/components/atoms/table/table_component.hpp"
#include "gui/mod.hpp"

class GeneralLedgerTableRecordGenerator {
  public:
    GeneralLedgerTableRecordGenerator(kiv::gui::MOD mod, unsigned tr_height,
                                      std::vector<unsigned> td_width, unsigned text_size);

    std::list<TdComponent> operator()(kiv::format::GeneralLedger line) const;

  private:
    kiv::gui::MOD mod;
    unsigned tr_height;
    std::vector<unsigned> td_width;
    unsigned text_size;
};
