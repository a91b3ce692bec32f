#pragma once
// The entry form of the journal operation window (mode 1): 日付 with its calendar, the
// debit side (account name, account code with its picker, amount), the credit side (the
// same, the amount with a button that copies the debit amount), 摘要, 有効 and 常時読込, over
// the save button "保存", all in one vertically scrolling captured area. "保存" asks
// "追加しますか？"; on "実行" the submit functor checks the inputs and POSTs the new entry
// to "/journals/json". A 200 answer renews the "journals" revision (the table fetches again)
// and empties the codes, amounts and description at the next frame that shows the form; a
// refused or failed save keeps what was typed. While another mode is shown, the form's two
// picker windows are kept closed.
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/form/form_save.hpp"
#include "gui/components/molecules/dialog/dialog_confirm_window_component.hpp"
#include "gui/components/molecules/list/list_vertical_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_box_component.hpp"
#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"
#include "gui/components/organisms/calender/calender_picker_window_component.hpp"
#include "gui/operation.hpp"
#include "gui/view/text.hpp"
#include "utils/value_ptr.hpp"

class JournalFormComponent : public Component {
  public:
    // The save action. Copies act as one: they share the save state, and point at the same
    // input views (which every copy of the form shares).
    class Submit {
      public:
        using TextView = kiv::gui::Text<std::nullptr_t>;

        Submit(kiv::gui::MOD mod, TextView* date, TextView* debit_code, TextView* debit_money,
               TextView* credit_code, TextView* credit_money, TextView* description, bool* valid,
               bool* always_on);

        // Saves, renewing "journals" after a 200 answer.
        void operator()();
        // Refuses ("[POST JOURNAL] ..." messages) or posts the entry; `on_success` runs on
        // the network thread after a 200 answer.
        void operator()(std::function<void()> on_success);
        // On the GUI thread: after a successful save, empties the codes, amounts and
        // description, sets 有効 and clears 常時読込, and returns true (once per save).
        bool reset();

      private:
        kiv::gui::MOD mod;
        TextView* date;
        TextView* debit_code;
        TextView* debit_money;
        TextView* credit_code;
        TextView* credit_money;
        TextView* description;
        bool* valid;
        bool* always_on;
        kiv::gui::form::FormSave save;
    };

    // `mode`: the journal page's mode variable, which outlives the form.
    JournalFormComponent(kiv::gui::MOD mod, kiv::gui::journal::OPERATION* mode);
    JournalFormComponent(const JournalFormComponent& other);
    JournalFormComponent& operator=(const JournalFormComponent& other);
    ~JournalFormComponent() override;

    // pickers and dialog in every mode; in mode 1 scroll box -> capture -> box -> rows
    void configure() override;

    // The calendar picker's window id, then the account-item picker's.
    const std::list<std::string>& get_window_ids() const { return window_ids; }

  private:
    kiv::value_ptr<DialogConfirmWindowComponent> dialog;
    kiv::value_ptr<Submit> submit;
    kiv::value_ptr<BoxComponent> form_box;
    kiv::value_ptr<CalenderPickerWindowComponent> calender_picker;
    kiv::value_ptr<AccountItemPickerWindowComponent> account_item_picker;
    kiv::value_ptr<ListVerticalComponent> list;
    kiv::value_ptr<ScrollBoxComponent> scroll_box;
    kiv::value_ptr<CaptureComponent> capture;
    unsigned width;
    unsigned height;
    std::list<std::string> window_ids;
    kiv::gui::journal::OPERATION* mode;
};
