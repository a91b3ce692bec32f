/*
 * Builds the journal filter from its pickers and a filter panel. The pickers are made first and
 * their window ids stored. The panel's rows come from the pickers, and its inputs feed the table's
 * insert callback. configure() always attaches the pickers but adds the panel only in FILTER mode.
 */
#include "gui/components/organisms/journal/journal_filter_component.hpp"

#include "assert/assert.hpp"
#include "gui/components/organisms/picker/close_picker_windows.hpp"
#include "store/store.hpp"

// Initialisers run in declaration order, so the pickers exist before window_ids reads them and
// before make_panel builds rows from them.
JournalFilterComponent::JournalFilterComponent(kiv::gui::MOD mod,
                                               kiv::gui::journal::OPERATION* mode,
                                               InsertCallback insert_fc, DeleteCallback delete_fc)
    : Component(mod, false),
      pickers(this->mod),
      window_ids(pickers.window_ids()),
      mode(mode),
      panel(make_panel(std::move(insert_fc), std::move(delete_fc))) {}

JournalFilterComponent::JournalFilterComponent(const JournalFilterComponent& other) = default;

JournalFilterComponent& JournalFilterComponent::operator=(const JournalFilterComponent& other) =
    default;

JournalFilterComponent::~JournalFilterComponent() = default;

FilterPanel JournalFilterComponent::make_panel(InsertCallback insert_fc,
                                               DeleteCallback delete_fc) const {
    // One key list is shared: the inputs hold it weakly to record keys, and the panel owns it for
    // the chips.
    auto keys = FilterPanel::new_keys();
    const kiv::gui::journal::FilterInputs inputs(mod, std::move(insert_fc), keys);
    return FilterPanel(mod, keys, pickers.journal_rows(inputs), std::move(delete_fc));
}

void JournalFilterComponent::configure() {
    pickers.attach(*this);
    // The pickers stay attached in every mode, so their windows can be closed here by id.
    if (*mode != kiv::gui::journal::FILTER) {
        // The path string is only the label passed with the close request.
        kiv::gui::picker::close_picker_windows(
            mod.store->windows, window_ids,
            "src/gui/components/organisms/journal/journal_filter_component");
        return;
    }
    panel.attach(*this);
}
