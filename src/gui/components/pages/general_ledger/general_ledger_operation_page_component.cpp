#include "gui/components/pages/general_ledger/general_ledger_operation_page_component.hpp"

#include "gui/components/organisms/financial_statement/journal_closed_picker_component.hpp"
#include "gui/components/organisms/general_ledger/general_ledger_csv_header_action_component.hpp"
#include "gui/components/templates/gui_template_no002_component.hpp"
#include "gui/theme.hpp"

namespace {

template <class C>
ChildGenerator child(C component) {
    return [component]() mutable { return component(); };
}

}  // namespace

GeneralLedgerOperationHeaderComponent::GeneralLedgerOperationHeaderComponent(
    kiv::gui::MOD mod, kiv::gui::journal_closed::OPERATION* mode)
    : ClosedPeriodOperationHeaderComponent(
          mod, mode, "general_ledger.png", "総勘定元帳", true,
          child(GeneralLedgerCsvHeaderActionComponent(mod, 40, 40, 80, 80, 80, 255, 30, 30, 80, 80,
                                                      80, 255, kiv::gui::box::CENTER))) {}

GeneralLedgerOperationPageComponent::GeneralLedgerOperationPageComponent(
    kiv::gui::MOD mod, kiv::gui::journal_closed::OPERATION* mode,
    GeneralLedgerFilterComponent::Insert insert, GeneralLedgerFilterComponent::Delete remove)
    : ClosedPeriodOperationWindowComponent(
          mod, mode, kiv::gui::page::GENERAL_LEDGER, kiv::gui::journal_closed::FILTER,
          "src/gui/components/pages/general_ledger/general_ledger_operation_page_component") {
    const kiv::gui::ClassicTheme theme;
    const unsigned header = theme.operation_header_h;  // 40
    const unsigned body = theme.operation_h - header;  // 344
    // both templates lie on top of each other: one header bar is seen, and only the body of
    // the current mode has content
    const GeneralLedgerOperationHeaderComponent picker_header(this->mod, mode);
    const JournalClosedPickerComponent picker(this->mod, mode);
    add_template(child(GuiTemplateNo002Component(this->mod, theme.operation_w, header, body,
                                                 child(picker_header), child(picker))));
    const GeneralLedgerOperationHeaderComponent filter_header(this->mod, mode);
    const GeneralLedgerFilterComponent filter(this->mod, mode, std::move(insert),
                                              std::move(remove));
    add_template(child(GuiTemplateNo002Component(this->mod, theme.operation_w, header, body,
                                                 child(filter_header), child(filter))));
}
