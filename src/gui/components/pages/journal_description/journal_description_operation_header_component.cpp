/*
 * Passes the journal-description icon, the title 摘要 and two mode buttons to the shared operation
 * header: 新規 writes FORM and 抽出 writes FILTER, and no action list is given.
 */
#include "gui/components/pages/journal_description/journal_description_operation_header_component.hpp"

JournalDescriptionOperationHeaderComponent::JournalDescriptionOperationHeaderComponent(
    kiv::gui::MOD mod, kiv::gui::journal_description::OPERATION* mode)
    : OperationHeaderComponent(mod, mode, "journal_description.png", "摘要",
                               {{"form.png", "新規", kiv::gui::journal_description::FORM},
                                {"filter.png", "抽出", kiv::gui::journal_description::FILTER}}) {}
