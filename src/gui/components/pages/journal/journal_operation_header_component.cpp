/*
 * Builds the journal operation window's header. It has the journal icon and title, mode buttons
 * for the entry form and the filter, and two trailing actions from journal_actions for the CSV
 * export and the deletion of invalid entries. The actions take their box and icon sizes from
 * OperationHeaderComponent and their colour from the classic theme, so they use the same sizes and
 * colour as the header's own items.
 */
#include "gui/components/pages/journal/journal_operation_header_component.hpp"

#include "gui/components/organisms/journal/journal_csv_header_action_component.hpp"
#include "gui/components/organisms/journal/journal_delete_header_action_component.hpp"
#include "gui/theme.hpp"

namespace {

// the CSV export and the deletion of invalid entries, after the mode buttons
std::list<ChildGenerator> journal_actions(kiv::gui::MOD mod) {
    // Each action uses the header's item size for its box and its icon size for its icon.
    const unsigned item = OperationHeaderComponent::item_size();
    const unsigned icon = OperationHeaderComponent::icon_size();
    const auto c = kiv::gui::ClassicTheme().operation_header_color;
    const auto centre = kiv::gui::box::CENTER;
    // The list order is CSV first, then the deletion; both use the same colour for the box and the
    // icon.
    return {JournalCsvHeaderActionComponent(mod, item, item, c.r, c.g, c.b, c.a, icon, icon, c.r,
                                            c.g, c.b, c.a, centre),
            JournalDeleteHeaderActionComponent(mod, item, item, c.r, c.g, c.b, c.a, centre, icon,
                                               icon, c.r, c.g, c.b, c.a, centre)};
}

}  // namespace

// journal_actions runs once per header, so every header gets its own pair of action components.
JournalOperationHeaderComponent::JournalOperationHeaderComponent(kiv::gui::MOD mod,
                                                                 kiv::gui::journal::OPERATION* mode)
    : OperationHeaderComponent(mod, mode, "journal.png", "仕訳",
                               {{"form.png", "新規", kiv::gui::journal::FORM},
                                {"filter.png", "抽出", kiv::gui::journal::FILTER}},
                               journal_actions(mod)) {}
