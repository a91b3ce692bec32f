#include "gui/components/pages/financial_statement/financial_statement_operation_page_component.hpp"

#include "gui/components/organisms/financial_statement/financial_statement_csv_header_action_component.hpp"
#include "gui/components/organisms/financial_statement/journal_closed_picker_component.hpp"
#include "gui/components/templates/gui_template_no002_component.hpp"
#include "gui/theme.hpp"

namespace {

template <class C>
ChildGenerator child(C component) {
    return [component]() mutable { return component(); };
}

}  // namespace

FinancialStatementOperationHeaderComponent::FinancialStatementOperationHeaderComponent(
    kiv::gui::MOD mod, kiv::gui::journal_closed::OPERATION* mode)
    : ClosedPeriodOperationHeaderComponent(
          mod, mode, "financial_statement.png", "決算書", false,
          child(FinancialStatementCsvHeaderActionComponent(mod, 40, 40, 80, 80, 80, 255, 30, 30, 80,
                                                           80, 80, 255, kiv::gui::box::CENTER))) {}

FinancialStatementOperationPageComponent::FinancialStatementOperationPageComponent(
    kiv::gui::MOD mod, kiv::gui::journal_closed::OPERATION* mode)
    : ClosedPeriodOperationWindowComponent(mod, mode, kiv::gui::page::FINANCIAL_STATEMENT,
                                           kiv::gui::journal_closed::JOURNAL_CLOSED,
                                           "src/gui/components/pages/financial_statement/"
                                           "financial_statement_operation_page_component") {
    const kiv::gui::ClassicTheme theme;
    const unsigned header = theme.operation_header_h;  // 40
    const FinancialStatementOperationHeaderComponent picker_header(this->mod, mode);
    const JournalClosedPickerComponent picker(this->mod, mode);
    add_template(child(GuiTemplateNo002Component(this->mod, theme.operation_w, header,
                                                 theme.operation_h - header, child(picker_header),
                                                 child(picker))));
}
