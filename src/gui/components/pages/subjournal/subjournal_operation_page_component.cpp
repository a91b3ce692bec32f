/*
 * Builds the subsidiary book's operation window for the SUBJOURNAL page. FILTER is its last
 * opening mode, and the mode is set back before the bodies are laid in. The three templates share
 * one header and are added without a shown mode, so all are laid in every frame. Each shows itself
 * by reading the mode and description name it is given.
 */
#include "gui/components/pages/subjournal/subjournal_operation_page_component.hpp"

#include "gui/components/organisms/subjournal/subjournal_description_picker_component.hpp"
#include "gui/components/organisms/subjournal/subjournal_filter_component.hpp"
#include "gui/components/organisms/subjournal/subjournal_form_component.hpp"
#include "gui/components/organisms/subjournal/subjournal_operation_header_component.hpp"

SubjournalOperationPageComponent::SubjournalOperationPageComponent(
    kiv::gui::MOD mod, kiv::gui::subjournal::OPERATION* mode, std::string* description_name,
    InsertFc insert_fc, DeleteFc delete_fc)
    : OperationWindowComponent(
          mod, mode, kiv::gui::page::SUBJOURNAL, kiv::gui::subjournal::FILTER, Order::MODE_FIRST,
          "src/gui/components/pages/subjournal/subjournal_operation_page_component") {
    const SubjournalDescriptionPickerComponent picker(this->mod, mode, description_name);
    const SubjournalOperationHeaderComponent header(this->mod, mode, description_name);
    // The picker is added first, so the form and then the filter are laid over it in that order.
    add_template(header, picker);
    const SubjournalFormComponent form(this->mod, mode, description_name);
    add_template(header, form);
    // Only the filter receives the table's named-filter callbacks.
    const SubjournalFilterComponent filter(this->mod, mode, std::move(insert_fc),
                                           std::move(delete_fc), description_name);
    add_template(header, filter);
}
