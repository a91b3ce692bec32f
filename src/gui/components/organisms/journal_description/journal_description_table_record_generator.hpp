#pragma once
// Builds one row of the journal-description table: 西暦 (read-only), 順位, 名目, 分類 and 背景色
// (editable; the colour cell on the description's own colour), then the buttons 更新 and 削除,
// each asking in the table's dialog before its action runs.
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "chrono/timer.hpp"
#include "format/quorvel/journal_description.hpp"
#include "gui/components/atoms/table/table_component.hpp"
#include "gui/view/text.hpp"

class JournalDescriptionTableRecordGenerator {
  public:
    using Confirm = std::function<std::function<void()>(std::function<void()>, std::string)>;
    using TextView = std::shared_ptr<kiv::gui::Text<std::nullptr_t>>;

    // PUT of the row's description with its edited rank, name, classification and colour.
    class Update {
      public:
        // The cells' text views are shared, not pointed to: a dialog confirmed after the row's
        // page was replaced reads what the cells last held.
        Update(kiv::gui::MOD mod, kiv::format::JournalDescription record, TextView rank,
               TextView name, TextView classify, TextView color);
        Update(const Update& other);
        Update& operator=(const Update& other);

        // What the dialog runs: the update with both revisions renewed after a 200 answer.
        void operator()();
        void operator()(std::function<void()> done);

      private:
        kiv::gui::MOD mod;
        kiv::format::JournalDescription record;
        TextView rank;
        TextView name;
        TextView classify;
        TextView color;
        std::unique_ptr<Timer> timer;
    };

    // DELETE of the row's description exactly as the service sent it.
    class Delete {
      public:
        Delete(kiv::gui::MOD mod, kiv::format::JournalDescription record);
        Delete(const Delete& other);
        Delete& operator=(const Delete& other);

        void operator()();
        void operator()(std::function<void()> done);

      private:
        kiv::gui::MOD mod;
        kiv::format::JournalDescription record;
        std::unique_ptr<Timer> timer;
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
