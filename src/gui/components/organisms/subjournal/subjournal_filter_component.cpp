/*
 * Builds the subsidiary book's filter panel from the journal's picker rows plus a classification
 * row. In configure it either attaches that panel, in FILTER mode, or closes every picker window
 * it counts. The pickers and the classification picker window are attached on every configure, so
 * their windows stay in the tree in any mode. picker_window_ids gathers the pickers' ids and the
 * classification window's id once, in the constructor.
 */
#include "gui/components/organisms/subjournal/subjournal_filter_component.hpp"

#include "assert/assert.hpp"
#include "gui/components/molecules/filter/filter_rows.hpp"
#include "gui/components/organisms/journal_description/journal_description_classify_input_component.hpp"
#include "gui/components/organisms/picker/close_picker_windows.hpp"
#include "gui/components/organisms/subjournal/subjournal_filter_keys.hpp"
#include "store/store.hpp"

namespace {

// This is the source path that close_picker_windows reports a missing window id from.
constexpr const char* subjournal_filter_file =
    "src/gui/components/organisms/subjournal/subjournal_filter_component";

}  // namespace

// make_panel reads pickers, classify_picker_window and mod, so these members must be initialised
// before panel. description_name must not be null, because it is read here.
SubjournalFilterComponent::SubjournalFilterComponent(kiv::gui::MOD mod,
                                                     kiv::gui::subjournal::OPERATION* mode,
                                                     InsertFc insert_fc, DeleteFc delete_fc,
                                                     std::string* description_name)
    : Component(mod, false),
      pickers(this->mod),
      classify_picker_window(kiv::make_value<JournalDescriptionClassifyPickerWindowComponent>(
          this->mod, description_name)),
      picker_window_ids(pickers.window_ids()),
      mode(mode),
      description_name(description_name),
      seen_description_name(*description_name),
      panel(make_panel(std::move(insert_fc), std::move(delete_fc))) {
    // The classification window's id joins the pickers' ids, so configure closes that window too.
    picker_window_ids.push_back(classify_picker_window->get_id());
}

SubjournalFilterComponent::SubjournalFilterComponent(const SubjournalFilterComponent& other) =
    default;

SubjournalFilterComponent& SubjournalFilterComponent::operator=(
    const SubjournalFilterComponent& other) = default;

SubjournalFilterComponent::~SubjournalFilterComponent() = default;

FilterPanel SubjournalFilterComponent::make_panel(InsertFc insert_fc, DeleteFc delete_fc) const {
    namespace row = kiv::gui::filter_row;
    auto keys = FilterPanel::new_keys();
    const kiv::gui::subjournal::FilterKeyHandlers handlers(mod, std::move(insert_fc), keys);
    const JournalDescriptionClassifyInputComponent classify_input(
        mod, row::input_width(), row::input_height(), 255, 255, 255, 255,
        kiv::gui::box::MIDDLE_LEFT, 0, "", row::text_size(), 0, 0, 0,
        classify_picker_window->classify_picker());
    // the journal's rows with the classification after the account codes
    std::list<ChildGenerator> rows = pickers.journal_rows(handlers);
    // journal_rows must yield at least four rows. The classification row becomes the fifth.
    rows.insert(std::next(rows.begin(), 4),
                row::input(mod, "摘要分類", ChildGenerator(classify_input),
                           classify_input.get_text(), handlers.insert_classify_fc));
    return FilterPanel(mod, keys, std::move(rows), std::move(delete_fc));
}

void SubjournalFilterComponent::configure() {
    pickers.attach(*this);
    append_child(classify_picker_window.get());
    if (*mode == kiv::gui::subjournal::FILTER) {
        // The panel forgets its keys when the chosen name differs from the last one seen in FILTER
        // mode. A change made while another mode is shown is caught on the return to FILTER.
        if (*description_name != seen_description_name) {
            seen_description_name = *description_name;
            panel.forget_keys();
        }
        panel.attach(*this);
        return;
    }
    // Outside FILTER every counted picker window is marked closed. Each id must be in the store's
    // window map, otherwise the check fails and is reported from subjournal_filter_file.
    kiv::gui::picker::close_picker_windows(mod.store->windows, picker_window_ids,
                                           subjournal_filter_file);
}
