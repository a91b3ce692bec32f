#pragma once
// A small window of its own listing the account items of the fiscal year as coloured
// buttons bearing their names. Choosing one hands its code and name to the input that opened
// the window last and closes the window. The picker fetches the year's shared list itself, only
// while it is open, and builds its buttons again only when a newer list has arrived.
//
// An owner (a form, a filter, a table) builds one picker, attaches it in each of its own
// configure calls, counts get_id() among its windows, and gives the opener factory to each
// of its account-item inputs; several inputs may share one picker:
//
//   AccountItemPickerWindowComponent picker(mod);
//   AccountItemInputComponent debit(mod, 200, 30, 255, 255, 255, 255, kiv::gui::box::CENTER,
//       "", &debit_name, 22, 0, 0, 0, picker.account_item_picker());
//   AccountItemInputComponent credit(..., &credit_name, ..., picker.account_item_picker());
#include "format/quorvel/account_item.hpp"
#include "gui/components/organisms/picker/list_picker_window_component.hpp"

class AccountItemPickerWindowComponent
    : public kiv::gui::picker::ListPickerWindowComponent<kiv::format::AccountItem> {
  public:
    // A closed picker that has fetched nothing.
    explicit AccountItemPickerWindowComponent(kiv::gui::MOD mod);

    // Binds an input's selection callback (code and name); the opener it returns toggles the
    // window and, when it opens it, makes that callback the one a choice goes to.
    Factory account_item_picker() const { return opener_factory(); }
};
