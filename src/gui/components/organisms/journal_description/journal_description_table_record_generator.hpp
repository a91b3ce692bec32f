#pragma once
// Builds one row of the journal-description table: 西暦 (read-only), 順位, 名目, 分類 and 背景色
// (editable; the colour cell on the description's own colour), then the buttons 更新 and 削除,
// each asking in the table's dialog before its action runs.
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "format/quorvel/journal_description.hpp"
#include "gui/components/atoms/table/table_component.hpp"
#include "gui/components/molecules/table/row_write.hpp"
#include "gui/view/text.hpp"

class JournalDescriptionTableRecordGenerator {
  public:
    using Confirm = std::function<std::function<void()>(std::function<void()>, std::string)>;
    using TextView = std::shared_ptr<kiv::gui::Text<std::nullptr_t>>;

    // PUT of the row's description with its edited rank, name, classification and colour;
    // a 200 answer renews both "journal_descriptions" and "journals". The cells' text views are
    // shared, not pointed to: a dialog confirmed after the row's page was replaced reads what
    // the cells last held.
    class Update : public kiv::gui::table::RowUpdate<kiv::format::JournalDescription> {
      public:
        Update(kiv::gui::MOD mod, kiv::format::JournalDescription record, TextView rank,
               TextView name, TextView classify, TextView color);
    };

    // DELETE of the row's description exactly as the service sent it.
    class Delete : public kiv::gui::table::RowDelete<kiv::format::JournalDescription> {
      public:
        Delete(kiv::gui::MOD mod, kiv::format::JournalDescription record);
    };

    // `widths`: the seven column widths; each cell is one pixel narrower and lower than its
    // column and row.
    JournalDescriptionTableRecordGenerator(kiv::gui::MOD mod, unsigned row_height,
                                           std::vector<unsigned> widths, unsigned font_size,
                                           Confirm confirm);

    std::list<TdComponent> operator()(kiv::format::JournalDescription record) const;

  private:
    kiv::gui::MOD mod;
    unsigned row_height;
    std::vector<unsigned> widths;
    unsigned font_size;
    Confirm confirm;
};
