/*
 * Builds the header's year selector. Year_options makes the list once at construction from the
 * current clock, and the constructor hands that same list to a SelectIconComponent and to the
 * SelectEvent that runs on a choice. SelectEvent turns the chosen key back into a year by parsing
 * the option's text, stores it with the refresh flag, and logs both values to standard output.
 * Configure hangs the select and a tooltip in a background box.
 */
#include "gui/components/molecules/system/system_year_header_action_component.hpp"

#include <charconv>
#include <iostream>

#include "assert/assert.hpp"
#include "chrono/calendar.hpp"
#include "gui/components/molecules/system/system_tooltip.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

SystemYearHeaderActionComponent::Options SystemYearHeaderActionComponent::year_options(
    std::chrono::system_clock::time_point now) {
    // If the UTC year is Y, key 0 maps to Y, key 1 to Y-1, and key 29 to Y-29.
    const int year = static_cast<int>(kiv::chrono::utc_date(now).year());
    Options options;
    for (unsigned int i = 0; i < year_count; ++i) {
        // The index is cast to int so the subtraction stays signed.
        options[i] = std::to_string(year - static_cast<int>(i));
    }
    return options;
}

void SystemYearHeaderActionComponent::SelectEvent::operator()(unsigned int key) const {
    // The key is checked before at(), which would otherwise throw on a key outside the thirty.
    kiv::assert::check_contains(options, key, "");
    const std::string& text = options.at(key);
    std::int32_t year = 0;
    // Parses the option text as base 10 into a year that starts at 0.
    std::from_chars(text.data(), text.data() + text.size(), year, 10);
    mod.store->year = year;
    mod.store->refresh = true;
    std::cout << "SystemYearHeaderActionComponent mod.store->year -> " << mod.store->year
              << std::endl;
    std::cout << "SystemYearHeaderActionComponent refresh -> " << mod.store->refresh << std::endl;
}

SystemYearHeaderActionComponent::SystemYearHeaderActionComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned r, unsigned g, unsigned b, unsigned a,
    unsigned iw, unsigned ih, unsigned ir, unsigned ig, unsigned ib, unsigned ia,
    kiv::gui::box::POS icon_pos)
    : Component(mod, false) {
    using kiv::gui::low_byte;
    const kiv::gui::ClassicTheme theme;
    const Options options = year_options(std::chrono::system_clock::now());
    // List rows use the theme's third font size, and the list is twice that plus one wide; for
    // example, row 16 gives a width of 33.
    const unsigned row = theme.font_sizes[2];
    const auto& text = theme.action_text_color;
    const auto& list = theme.action_color;
    // Starts with key 0 labelled "未選択". The select and the event each take the options by value.
    select = std::make_unique<SelectIconComponent>(
        this->mod, iw, ih, low_byte(ir), low_byte(ig), low_byte(ib), low_byte(ia), icon_pos,
        "year.png", row, low_byte(text.r), low_byte(text.g), low_byte(text.b), row * 2 + 1,
        low_byte(list.r), low_byte(list.g), low_byte(list.b), low_byte(list.a), "share", options,
        SelectIconComponent::Selection{0, "未選択"}, SelectEvent{this->mod, options});
    tooltip = kiv::gui::system_tooltip(this->mod, "年度選択", kiv::gui::hover::BELOW);
    action_box = std::make_unique<BoxComponent>(this->mod, w, h, low_byte(r), low_byte(g),
                                                low_byte(b), low_byte(a), kiv::gui::box::CENTER);
}

SystemYearHeaderActionComponent::SystemYearHeaderActionComponent(
    const SystemYearHeaderActionComponent& other) = default;

SystemYearHeaderActionComponent& SystemYearHeaderActionComponent::operator=(
    const SystemYearHeaderActionComponent& other) = default;

// Resets in the reverse of declaration order: select, tooltip, then action box.
SystemYearHeaderActionComponent::~SystemYearHeaderActionComponent() {
    select.reset();
    tooltip.reset();
    action_box.reset();
}

// The select and the tooltip both sit inside the action box.
void SystemYearHeaderActionComponent::configure() {
    append_child(action_box.get());
    action_box->append_child(select.get());
    action_box->append_child(tooltip.get());
}
