/*
 * Builds and refreshes the closed-period buttons. The constructor sizes the list to the operation
 * window under its header and fills it once. configure does its work only in JOURNAL_CLOSED mode:
 * it rebuilds the buttons whenever the store's selected period or the shared callback's generation
 * has moved, attaches the list, and asks for the year's list when due. create_breadcrumbs colours
 * each period and binds its click to the store's selection.
 */
#include "gui/components/organisms/financial_statement/journal_closed_picker_component.hpp"

#include <string>
#include <vector>

#include "gui/theme.hpp"
#include "store/store.hpp"

namespace {

using kiv::gui::box::CENTER;

// "YYYY-MM-DD hh:mm:ss" (checked by the record) -> "MM/DD"
std::string month_day(const std::string& created_at) {
    return created_at.substr(5, 2) + "/" + created_at.substr(8, 2);
}

}  // namespace

JournalClosedPickerComponent::JournalClosedPickerComponent(
    kiv::gui::MOD mod, kiv::gui::journal_closed::OPERATION* mode)
    : Component(mod, false),
      get_callback_(std::make_shared<Callback>(Callback::shared(mod, "journal_closed"))),
      mode(mode),
      shown_closed_id(
          std::make_shared<std::atomic<std::uint32_t>>(mod.store->journal_closed_id.load() + 1)) {
    const kiv::gui::ClassicTheme theme;
    // The list fills what is left of the operation window under its header.
    const unsigned visible = theme.operation_h - theme.operation_header_h;
    list = kiv::make_value<BreadcrumbsBtnListComponent>(
        mod, theme.operation_w, visible, CENTER, 20, 40, 40, 40, 255,
        ButtonListLook{40, 40, 40, 255, theme.font_sizes[1], 255, 255, 255, 3});
    create_breadcrumbs();
}

JournalClosedPickerComponent::JournalClosedPickerComponent(
    const JournalClosedPickerComponent& other) = default;

JournalClosedPickerComponent& JournalClosedPickerComponent::operator=(
    const JournalClosedPickerComponent& other) = default;

JournalClosedPickerComponent::~JournalClosedPickerComponent() = default;

void JournalClosedPickerComponent::configure() {
    if (*mode != kiv::gui::journal_closed::JOURNAL_CLOSED) return;
    const std::uint32_t selected = mod.store->journal_closed_id.load();
    // a new list (whichever owner of the year's periods fetched it) or another selection
    const std::uint64_t generation = get_callback_->generation();
    if (selected != shown_closed_id->load() || generation != shown_generation) {
        create_breadcrumbs();
        shown_closed_id->store(selected);
        shown_generation = generation;
    }
    append_child(list.get());
    kiv::web::fetch_year_list_when_due(mod, throttle, *get_callback_, "/journal_closed/json?year=");
}

void JournalClosedPickerComponent::create_breadcrumbs() {
    const kiv::gui::ClassicTheme theme;
    const auto face = theme.table_line_color;  // the button face (80, 80, 80)
    const std::uint32_t selected = mod.store->journal_closed_id.load();
    // Captures a copy of mod rather than this, so it does not point back to the picker; a click
    // only writes the store's id, and the next configure sees the new selection and rebuilds the
    // buttons.
    auto select = [mod = mod](unsigned id) { mod.store->journal_closed_id = id; };

    std::vector<ListedButton> buttons;
    for (const auto& period : get_callback_->get_list()) {
        unsigned char r = static_cast<unsigned char>(face.r),
                      g = static_cast<unsigned char>(face.g),
                      b = static_cast<unsigned char>(face.b);
        // A period that is neither closed off nor selected keeps the theme's face colour.
        if (period.closed_off) r = 0, g = 0, b = 255;
        // the selection wins over the closing flag
        if (period.id == selected) r = 255, g = 0, b = 0;
        buttons.push_back(
            {std::pair<unsigned, std::string>(period.id, month_day(period.created_at)), r, g, b,
             select});
    }
    list->set_buttons(std::move(buttons));
}
