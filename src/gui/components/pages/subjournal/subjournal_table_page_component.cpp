/*
 * Builds the subsidiary-book page. Through shared pointers it owns the mode, the chosen
 * description name and the list of the table's picker window ids, and the table, operation window
 * and header actions get raw pointers into them. The static toggle and close change the mode and
 * also close every known picker window in the store's map. That way, opening or closing the
 * operation window leaves no table picker open. configure attaches the frame and then the
 * operation window.
 */
#include "gui/components/pages/subjournal/subjournal_table_page_component.hpp"

#include <functional>

#include "gui/components/organisms/picker/close_picker_windows.hpp"
#include "gui/components/organisms/subjournal/subjournal_table_component.hpp"
#include "gui/components/pages/table_page_frame.hpp"
#include "store/store.hpp"
#include "utils/uuid.hpp"

void SubjournalTablePageComponent::toggle(kiv::gui::subjournal::OPERATION& mode,
                                          std::map<std::string, bool>& windows,
                                          const std::list<std::string>& window_ids) {
    namespace sj = kiv::gui::subjournal;
    // CLOSED opens on SELECT, the description picker; any other mode closes.
    mode = mode == sj::CLOSED ? sj::SELECT : sj::CLOSED;
    // This runs on opening as well as on closing.
    kiv::gui::picker::close_known_picker_windows(windows, window_ids);
}

void SubjournalTablePageComponent::close(kiv::gui::subjournal::OPERATION& mode,
                                         std::map<std::string, bool>& windows,
                                         const std::list<std::string>& window_ids) {
    mode = kiv::gui::subjournal::CLOSED;
    kiv::gui::picker::close_known_picker_windows(windows, window_ids);
}

SubjournalTablePageComponent::SubjournalTablePageComponent(kiv::gui::MOD mod,
                                                           kiv::gui::page::MAIN page)
    : Component(mod, false),
      mode(std::make_shared<kiv::gui::subjournal::OPERATION>(kiv::gui::subjournal::CLOSED)),
      description_name(std::make_shared<std::string>(kiv::Uuid().str())),
      window_ids(std::make_shared<std::list<std::string>>()) {
    // The table gets the shared id list, so the header actions later close the pickers that the
    // table recorded there.
    SubjournalTableComponent table(mod, window_ids.get(), description_name.get());
    auto delete_fc = table.get_decoration().delete_specific_fc();
    auto insert_fc = table.get_decoration().insert_specific_fc();
    operation_page = kiv::make_value<SubjournalOperationPageComponent>(
        mod, mode.get(), description_name.get(), std::move(insert_fc), std::move(delete_fc));

    // mod is captured by value, and the store's window map is looked up only when the action runs.
    std::function<void()> toggle_action = [mode = mode.get(), mod, ids = window_ids.get()] {
        toggle(*mode, mod.store->windows, *ids);
    };
    std::function<void()> close_action = [mode = mode.get(), mod, ids = window_ids.get()] {
        close(*mode, mod.store->windows, *ids);
    };
    page_frame = kiv::make_value<PageComponent>(kiv::gui::make_table_page(
        mod, page, std::move(toggle_action), std::move(close_action), ChildGenerator(table)));
}

SubjournalTablePageComponent::SubjournalTablePageComponent(
    const SubjournalTablePageComponent& other) = default;

SubjournalTablePageComponent& SubjournalTablePageComponent::operator=(
    const SubjournalTablePageComponent& other) = default;

SubjournalTablePageComponent::~SubjournalTablePageComponent() = default;

void SubjournalTablePageComponent::configure() {
    append_child(page_frame.get());
    append_child(operation_page.get());
}
