/*
 * Builds the date field: a centred box holding an editable date text and a calendar icon with a
 * click action and a tooltip. At construction the picker factory receives a callback and the
 * starting date, and the opener it returns becomes the icon's click action. The callback writes
 * the picked date into the text through a shared view, and does nothing once the alive flag has
 * expired. configure reattaches the parts, then compares the shown text with the last date it saw
 * and recaptures the box when they differ.
 */
#include "gui/components/organisms/calender/calender_input_component.hpp"

#include <iostream>

#include "assert/assert.hpp"
#include "chrono/calendar.hpp"
#include "gui/theme.hpp"

std::string CalenderInputComponent::format_date(std::chrono::year_month_day date) {
    return kiv::chrono::format_ymd(date);
}

CalenderInputComponent::CalenderInputComponent(kiv::gui::MOD mod, unsigned w, unsigned h,
                                               unsigned char r, unsigned char g, unsigned char b,
                                               unsigned char a, kiv::gui::box::POS,
                                               std::chrono::year_month_day date, unsigned size,
                                               unsigned char tr, unsigned char tg, unsigned char tb,
                                               CalenderPickerWindowComponent::Factory factory)
    : Component(mod, false), alive(std::make_shared<bool>(true)) {
    // w - size below is unsigned, so a button wider than the field would wrap the text width to a
    // huge value.
    kiv::assert::check_boolean(w >= size, "[CALENDER INPUT] w < size");
    const kiv::gui::ClassicTheme theme;
    box = std::make_unique<BoxComponent>(this->mod, w, h, r, g, b, a, kiv::gui::box::CENTER);
    date_text = format_date(date);
    text = std::make_unique<BoxTextComponent>(this->mod, w - size, h, r, g, b, a,
                                              kiv::gui::box::MIDDLE_LEFT, true, date_text, size, tr,
                                              tg, tb);
    // The callback holds the text view and a weak alive flag, never this. Default copies share
    // alive, so the flag expires only when the last copy is destroyed.
    auto date_click = [view = text->get_text(),
                       alive = std::weak_ptr(alive)](std::chrono::year_month_day picked) {
        std::cout << "CalenderInputComponent date_click -> " << kiv::chrono::describe_ymd(picked)
                  << std::endl;
        if (alive.expired()) return;
        view->text = format_date(picked);
    };
    // The factory is called once here. With the picker's own factory, the opener keeps this date
    // as its start, so the picker opens on it even after the text was retyped.
    auto picker_click = factory(date_click, date);
    icon = std::make_unique<BoxImageComponent>(this->mod, size, size, r, g, b, a,
                                               kiv::gui::box::MIDDLE_RIGHT, "calender.png");
    const auto& panel = theme.operation_header_color;
    icon->set_color(static_cast<unsigned char>(panel.r), static_cast<unsigned char>(panel.g),
                    static_cast<unsigned char>(panel.b));
    click = std::make_unique<ClickComponent>(this->mod, std::move(picker_click));
    hover = std::make_unique<HoverComponent>(
        this->mod, "暦", theme.action_text_size, theme.action_color.r, theme.action_color.g,
        theme.action_color.b, theme.action_color.a, theme.action_text_color.r,
        theme.action_text_color.g, theme.action_text_color.b, kiv::gui::hover::LEFT);
}

CalenderInputComponent::CalenderInputComponent(const CalenderInputComponent& other) = default;

CalenderInputComponent& CalenderInputComponent::operator=(const CalenderInputComponent& other) =
    default;

CalenderInputComponent::~CalenderInputComponent() = default;

void CalenderInputComponent::configure() {
    append_child(box.get());
    box->append_child(text.get());
    box->append_child(icon.get());
    icon->append(click.get());
    icon->append(hover.get());
    // Runs after the children are attached, so the recapture applies to the box as just built.
    check_capture();
}

// After a pick changes the text to "2025-04-10", the next configure recaptures once and stores
// that text, so later configures return early until the text changes again.
void CalenderInputComponent::check_capture() {
    const std::string& shown = text->get_text()->text;
    if (shown == date_text) return;
    box->recapture();
    date_text = shown;
}
