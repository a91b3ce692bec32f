#include "gui/components/pages/journal_description/journal_description_operation_page_component.hpp"

#include "gui/components/organisms/journal_description/journal_description_filter_component.hpp"
#include "gui/components/organisms/journal_description/journal_description_form_component.hpp"
#include "gui/components/pages/journal_description/journal_description_operation_header_component.hpp"

// Builds the journal-description operation window. Modes up to FILTER open it, with MODE_FIRST
// order and a CheckLines value handed to the base class. One header object serves both templates.
// Each add_template pairs the header with a body and the mode that body belongs to.
JournalDescriptionOperationPageComponent::JournalDescriptionOperationPageComponent(
    kiv::gui::MOD mod, kiv::gui::journal_description::OPERATION* mode, InsertFc insert_specific_fc,
    DeleteFc delete_specific_fc)
    : OperationWindowComponent(mod, mode, kiv::gui::page::JOURNAL_DESCRIPTION,
                               kiv::gui::journal_description::FILTER, Order::MODE_FIRST,
                               "src/gui/components/pages/journal_description/"
                               "journal_description_operation_page_component",
                               CheckLines{.built = 22, .opened = 74, .closed = 81}) {
    const JournalDescriptionOperationHeaderComponent header(this->mod, mode);
    // Unlike the journal form, this form gets no mode pointer; the mode given to add_template is
    // what ties it to FORM.
    const JournalDescriptionFormComponent form(this->mod);
    add_template(header, form, kiv::gui::journal_description::FORM);
    // Only the filter gets the insert and delete callables, moved in, so the constructor's
    // arguments are empty afterwards.
    const JournalDescriptionFilterComponent filter(this->mod, std::move(insert_specific_fc),
                                                   std::move(delete_specific_fc));
    // The same header object is used again here, this time paired with the filter under FILTER.
    add_template(header, filter, kiv::gui::journal_description::FILTER);
}
