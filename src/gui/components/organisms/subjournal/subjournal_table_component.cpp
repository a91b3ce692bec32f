#include "gui/components/organisms/subjournal/subjournal_table_component.hpp"

#include <algorithm>
#include <cstddef>

#include "format/quorvel/subjournal_filter.hpp"
#include "utils/uuid.hpp"

namespace {

constexpr const char* list_path = "/journals/json?year=";

}  // namespace

const std::vector<unsigned>& SubjournalTableComponent::column_widths() {
    // The free description takes what the other columns leave of the window's width.
    static const std::vector<unsigned> widths = [] {
        const kiv::gui::ClassicTheme theme;
        const unsigned small = theme.font_sizes[1];  // 18
        const unsigned tr_height = small * 4 / 3;    // 24
        std::vector<unsigned> w(13, 100);
        w[0] = 120;
        w[2] = w[5] = 60;
        w[8] = 0;
        w[9] = w[10] = tr_height;
        w[11] = w[12] = small * 2 + 2;
        unsigned sum = 0;
        for (unsigned x : w) sum += x;
        w[8] = theme.window_w - sum;  // 160
        return w;
    }();
    return widths;
}

SubjournalTableComponent::SubjournalTableComponent(kiv::gui::MOD mod,
                                                   std::list<std::string>* window_ids,
                                                   std::string* description_name)
    : PagedTableComponent(mod, "journals"),
      description_name(description_name),
      applied_description_name(kiv::Uuid().str()) {
    const kiv::gui::ClassicTheme theme;
    const Metrics m = metrics();
    const std::vector<unsigned>& widths = column_widths();
    calendar_picker = kiv::make_value<CalenderPickerWindowComponent>(mod, m.large);
    account_item_picker_window = kiv::make_value<AccountItemPickerWindowComponent>(mod);
    classify_picker_window =
        kiv::make_value<JournalDescriptionClassifyPickerWindowComponent>(mod, description_name);
    if (window_ids != nullptr) {
        window_ids->push_back(calendar_picker->get_id());
        window_ids->push_back(account_item_picker_window->get_id());
        window_ids->push_back(classify_picker_window->get_id());
    }
    build(theme.window_w, widths,
          {"日付", "借方", "", "金額", "貸方", "", "金額", "摘要", "", "有", "常", "", ""},
          SubjournalTableRecordGenerator(mod, m.tr_height, widths, m.small, dialog->confirm(),
                                         calendar_picker->date_pikcer(),
                                         account_item_picker_window->account_item_picker(),
                                         classify_picker_window->classify_picker()));
}

// The entries of the chosen description, narrowed a slice at a time: the year's list is shared
// and may be long, and only what passes is copied for the pages. A new description drops the
// filters first: they were chosen for the entries of the old one.
SubjournalTableComponent::Rows SubjournalTableComponent::narrow(Rows entries) {
    if (*description_name != applied_description_name) {
        table_callback->clear_filters();
        applied_description_name = *description_name;
    }
    constexpr std::size_t slice = 4096;
    const auto keep =
        kiv::format::journal::filter::description_name(applied_description_name).second;
    std::list<kiv::format::Journal> narrowed;
    for (std::size_t begin = 0; begin < entries->size(); begin += slice) {
        const std::size_t end = std::min(begin + slice, entries->size());
        narrowed.splice(narrowed.end(), keep(std::list<kiv::format::Journal>(
                                            entries->begin() + static_cast<std::ptrdiff_t>(begin),
                                            entries->begin() + static_cast<std::ptrdiff_t>(end))));
    }
    return kiv::web::callback::pplx::make_rows(std::move(narrowed));
}

void SubjournalTableComponent::configure() {
    // another chosen name rebuilds the pages without a fetch
    if (*description_name != applied_description_name) table_callback->mark_stale();
    // A rebuild waits until no worker builds a page of the old rows; meanwhile the page on show
    // stays, and nothing is fetched.
    const bool waiting = table_callback->waits_for_worker(page_coro, *list_callback);
    advance_pages([this](Rows entries) { return narrow(std::move(entries)); });
    attach_table();
    append_child(calendar_picker.get());
    append_child(account_item_picker_window.get());
    append_child(classify_picker_window.get());
    append_child(dialog.get());
    if (waiting) return;
    fetch_year_list(list_path);
}
