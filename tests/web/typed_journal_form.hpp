#pragma once
// The journal form's fields as a test types them, with the form's save action over them.
#include <cstddef>
#include <string>

#include "gui/components/organisms/journal/journal_form_component.hpp"
#include "gui/mod.hpp"

namespace kiv::test {

struct TypedJournalForm {
    kiv::gui::Text<std::nullptr_t> date, debit_code, debit_money, credit_code, credit_money,
        description;
    bool valid = true, always_on = false;
    JournalFormComponent::Submit submit;

    explicit TypedJournalForm(kiv::gui::MOD mod)
        : submit(mod, &date, &debit_code, &debit_money, &credit_code, &credit_money, &description,
                 &valid, &always_on) {}
    // The action holds pointers to the fields.
    TypedJournalForm(const TypedJournalForm&) = delete;
    TypedJournalForm& operator=(const TypedJournalForm&) = delete;

    // A purchase of `year` as a bookkeeper types it: every field the save checks.
    void type_purchase(int year) {
        date.text = std::to_string(year) + "-05-10";
        debit_code.text = "551";
        debit_money.text = "770";
        credit_code.text = "101";
        credit_money.text = "770";
        description.text = "ボールペン";
    }
};

}  // namespace kiv::test
