#pragma once
// "新規" of the subsidiary book's operation window: a scrolled column of twelve rows for a new
// journal entry of the chosen description (日付, both sides' account names, codes and amounts
// with a copy button that takes the debit amount into 貸方金額, 摘要分類 from the chosen
// description's classifications, 摘要, 有効, 常時取得) and the store button, which asks
// "追加しますか？" and then posts the entry. The fields are cleared, except the date, after the
// service took an entry and when another description was chosen; a refused or failed save keeps
// what was typed. The three picker windows close whenever the form is not shown.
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
#include "gui/components/organisms/journal_description/journal_description_classify_picker_window_component.hpp"
#include "gui/operation.hpp"
#include "gui/view/text.hpp"
#include "utils/value_ptr.hpp"

class SubjournalFormComponent : public Component {
  public:
    using TextView = kiv::gui::Text<std::nullptr_t>*;

    // The save action. Copies share the save state.
    class Submit {
      public:
        Submit(kiv::gui::MOD mod, TextView date_text, TextView debit_name_text,
               TextView debit_code_text, TextView debit_money_text, TextView credit_name_text,
               TextView credit_code_text, TextView credit_money_text, unsigned* description_id,
               TextView classify_text, TextView description_text, bool* valid_state,
               bool* always_on_state);

        // What the dialog runs: a 200 answer renews "journals".
        void operator()();
        // Refuses (throttle, busy, a field out of shape or range, no classification: each a
        // message under "POST SUBJOURNAL") or posts the entry; `callback` runs on the network
        // thread after a 200 answer, which also asks the form to clear.
        void operator()(std::function<void()> callback);
        void set_reset();
        // GUI thread: clears the fields except the date when asked to; true when it did.
        bool reset_if_flagged();

      private:
        kiv::gui::MOD mod;
        TextView date_text;
        TextView debit_name_text;
        TextView debit_code_text;
        TextView debit_money_text;
        TextView credit_name_text;
        TextView credit_code_text;
        TextView credit_money_text;
        unsigned* description_id;
        TextView classify_text;
        TextView description_text;
        bool* valid_state;
        bool* always_on_state;
        kiv::gui::form::FormSave save;
    };

    // `mode` and `description_name` are the page's (not owned).
    SubjournalFormComponent(kiv::gui::MOD mod, kiv::gui::subjournal::OPERATION* mode,
                            std::string* description_name);
    SubjournalFormComponent(const SubjournalFormComponent& other);
    SubjournalFormComponent& operator=(const SubjournalFormComponent& other);
    ~SubjournalFormComponent() override;

    // pickers and dialog always; at mode 2 scroll box -> capture -> box -> rows
    void configure() override;

  private:
    void create_form();

    kiv::value_ptr<DialogConfirmWindowComponent> dialog;
    kiv::value_ptr<Submit> submit;
    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<CalenderPickerWindowComponent> calender_picker_window;
    kiv::value_ptr<AccountItemPickerWindowComponent> account_item_picker_window;
    kiv::value_ptr<JournalDescriptionClassifyPickerWindowComponent> classify_picker_window;
    kiv::value_ptr<ListVerticalComponent> list;
    kiv::value_ptr<ScrollBoxComponent> scroll_box;
    kiv::value_ptr<CaptureComponent> capture;
    unsigned width;
    unsigned height;
    std::list<std::string> picker_window_ids;
    kiv::gui::subjournal::OPERATION* mode;
    std::string* description_name;
    std::string description;
};
