#pragma once
// The rows of a new journal entry that the journal form and the subsidiary book's form share:
// 日付 with its calendar, the debit side (account name, account code with the account-item
// picker, amount), the credit side (the same, its amount with a button that copies the debit
// amount), the owner's own row if it has one, 摘要, 有効 and the always-loaded box, in the
// form's width, height and colours. The save button is the owner's.
#include <list>
#include <optional>
#include <string>

#include "gui/components/component.hpp"
#include "gui/components/organisms/account_item/account_item_picker_window_component.hpp"
#include "gui/components/organisms/calender/calender_picker_window_component.hpp"
#include "gui/view/text.hpp"

struct JournalEntryRows {
    using TextView = kiv::gui::Text<std::nullptr_t>*;

    // A row the owner puts before 摘要: its title and its input.
    struct OwnRow {
        std::string title;
        ChildGenerator item;
    };

    JournalEntryRows(kiv::gui::MOD mod, CalenderPickerWindowComponent::Factory date_picker,
                     AccountItemPickerWindowComponent::Factory item_picker,
                     std::string always_on_title, std::optional<OwnRow> own_row = std::nullopt);

    // The views the rows edit; every copy of a row shares them, so they live as long as the
    // rows do.
    TextView date;
    TextView debit_name;
    TextView debit_code;
    TextView debit_money;
    TextView credit_name;
    TextView credit_code;
    TextView credit_money;
    TextView description;
    bool* valid;
    bool* always_on;
    // top to bottom
    std::list<ChildGenerator> rows;
};
