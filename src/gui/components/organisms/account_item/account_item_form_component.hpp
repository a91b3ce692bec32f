#pragma once
// The entry form of the account-item operation window: 西暦 (the fiscal year, not typable),
// 番号, 科目名, 財務名 and 背景色 over the save button "保存", all in one vertically scrolling
// captured area. "保存" asks "追加しますか？"; on "実行" the submit functor checks the
// inputs and POSTs a new account item to "/account_items/json". A 200 answer renews the
// "account_items" revision (the tables and pickers fetch again) and puts the inputs back to
// their starting values at the next frame; a refused or failed save keeps what was typed.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/form/form_save.hpp"
#include "gui/components/molecules/dialog/dialog_confirm_window_component.hpp"
#include "gui/components/molecules/list/list_vertical_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_box_component.hpp"
#include "gui/view/text.hpp"
#include "utils/value_ptr.hpp"

class AccountItemFormComponent : public Component {
  public:
    // The save action. Copies act as one: they share the save state, and point at the same
    // input views (which every copy of the form shares).
    class Submit {
      public:
        using Selection = std::pair<unsigned, std::string>;

        Submit(kiv::gui::MOD mod, kiv::gui::Text<std::nullptr_t>* year,
               kiv::gui::Text<std::nullptr_t>* code, kiv::gui::Text<std::nullptr_t>* name,
               Selection* category, kiv::gui::Text<std::nullptr_t>* color);

        // Saves, renewing "account_items" after a 200 answer.
        void operator()();
        // Refuses ("[POST ACCOUNT ITEM] ..." messages) or posts the request; `done` runs on
        // the network thread after a 200 answer.
        void operator()(std::function<void()> done);
        // On the GUI thread: after a successful save, puts the inputs back to their starting
        // values and returns true (once per save).
        bool check_reset();

      private:
        kiv::gui::form::FormSave save;
        kiv::gui::MOD mod;
        kiv::gui::Text<std::nullptr_t>* year;
        kiv::gui::Text<std::nullptr_t>* code;
        kiv::gui::Text<std::nullptr_t>* name;
        Selection* category;
        kiv::gui::Text<std::nullptr_t>* color;
    };

    explicit AccountItemFormComponent(kiv::gui::MOD mod);
    AccountItemFormComponent(const AccountItemFormComponent& other);
    AccountItemFormComponent& operator=(const AccountItemFormComponent& other);
    ~AccountItemFormComponent() override;

    // scroll box -> capture -> the six rows; the confirmation dialog beside it
    void configure() override;

    // The starting values, also restored after a successful save.
    static std::pair<unsigned, std::string> unchosen_category() { return {6, "未選択"}; }
    static std::string default_color();

  private:
    kiv::value_ptr<Submit> submit;
    kiv::value_ptr<DialogConfirmWindowComponent> dialog;
    kiv::value_ptr<ListVerticalComponent> list;
    kiv::value_ptr<ScrollBoxComponent> scroll_box;
    kiv::value_ptr<CaptureComponent> capture;
    unsigned width;
    unsigned height;
};
