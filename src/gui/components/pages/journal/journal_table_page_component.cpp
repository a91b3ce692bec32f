/*
 * Builds the journal page. It holds a mode, starting CLOSED, and a list of picker-window ids, both
 * in shared_ptrs so that copies share them. The operation window gets the table's filter
 * callbacks, and the page atom from make_table_page shows the table. The navigation toggle and the
 * close action each set the mode and then close the picker windows listed in the ids, through the
 * store's window table.
 */
#include "gui/components/pages/journal/journal_table_page_component.hpp"

#include "gui/components/organisms/journal/journal_table_component.hpp"
#include "gui/components/organisms/picker/close_picker_windows.hpp"
#include "gui/components/pages/table_page_frame.hpp"
#include "store/store.hpp"

JournalTablePageComponent::JournalTablePageComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page)
    : Component(mod, false),
      mode(std::make_shared<kiv::gui::journal::OPERATION>(kiv::gui::journal::CLOSED)),
      window_ids(std::make_shared<std::list<std::string>>()) {
    namespace op = kiv::gui::journal;
    // The table records its picker windows in the shared id list, which the actions below read.
    const JournalTableComponent table(this->mod, window_ids.get());
    // Both callbacks act on the filter state that the table and all its copies share.
    auto delete_fc = table.get_decoration_callback().delete_specific_fc();
    auto insert_fc = table.get_decoration_callback().insert_specific_fc();
    operation_page = std::make_unique<JournalOperationPageComponent>(
        this->mod, mode.get(), std::move(insert_fc), std::move(delete_fc));
    // The lambdas capture only raw pointers, valid while this object or any copy holds the
    // shared_ptrs.
    op::OPERATION* shared_mode = mode.get();
    std::list<std::string>* ids = window_ids.get();
    // With the filter open the page's entry closes the window rather than switching to the form.
    auto toggle_action = [shared_mode, mod = this->mod, ids] {
        *shared_mode = *shared_mode == op::CLOSED ? op::FORM : op::CLOSED;
        // The pickers are closed on every toggle, including when the form opens, so no picker from
        // an earlier session stays open.
        kiv::gui::picker::close_known_picker_windows(mod.store->windows, *ids);
    };
    auto close_action = [shared_mode, mod = this->mod, ids] {
        *shared_mode = op::CLOSED;
        kiv::gui::picker::close_known_picker_windows(mod.store->windows, *ids);
    };
    // ChildGenerator(table) holds its own copy of the table as the page's content.
    this->page = std::make_unique<PageComponent>(kiv::gui::make_table_page(
        this->mod, page, toggle_action, close_action, ChildGenerator(table)));
}

// The defaulted copy copies both shared_ptrs, so the copy shares the mode and the id list.
JournalTablePageComponent::JournalTablePageComponent(const JournalTablePageComponent& other) =
    default;

JournalTablePageComponent& JournalTablePageComponent::operator=(
    const JournalTablePageComponent& other) = default;

JournalTablePageComponent::~JournalTablePageComponent() = default;

void JournalTablePageComponent::configure() {
    append_child(page.get());
    append_child(operation_page.get());
}
