/*
 * Builds the journal page's operation window on the shared window component. The last open mode is
 * FILTER, so both the form mode and the filter mode open it. The window has two templates, and
 * each is a JournalOperationHeaderComponent over its body. The form and the filter both get the
 * page's mode pointer.
 */
#include "gui/components/pages/journal/journal_operation_page_component.hpp"

#include "gui/components/organisms/journal/journal_filter_component.hpp"
#include "gui/components/organisms/journal/journal_form_component.hpp"
#include "gui/components/pages/journal/journal_operation_header_component.hpp"

JournalOperationPageComponent::JournalOperationPageComponent(kiv::gui::MOD mod,
                                                             kiv::gui::journal::OPERATION* mode,
                                                             InsertCallback insert_fc,
                                                             DeleteCallback delete_fc)
    : OperationWindowComponent(
          mod, mode, kiv::gui::page::JOURNAL, kiv::gui::journal::FILTER, Order::BODIES_FIRST,
          "src/gui/components/pages/journal/journal_operation_page_component") {
    // both templates are laid in every frame, so each has a header of its own
    const JournalOperationHeaderComponent form_header(this->mod, mode);
    // The form reads the mode to know when it is the active body.
    const JournalFormComponent form(this->mod, mode);
    add_template(form_header, form);
    const JournalOperationHeaderComponent filter_header(this->mod, mode);
    // Only the filter takes the callbacks, and they are moved in, so the arguments are empty
    // afterwards.
    const JournalFilterComponent filter(this->mod, mode, std::move(insert_fc),
                                        std::move(delete_fc));
    add_template(filter_header, filter);
}
