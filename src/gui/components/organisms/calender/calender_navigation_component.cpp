/*
 * Builds the top strip of the calendar picker from a frame, a row, a centred month row, a month
 * label and four step icons, each part with a click action and a tooltip. The step actions and the
 * month click write through raw pointers to the shared date and the label text, so a click changes
 * both at once. The month click captures the start date by value when the parts are created. For
 * that reason set_start only stores the new date and raises the shared rebuild flag, and the next
 * configure recreates every part before attaching it. The close button clears the flag of whatever
 * window the close icon belongs to.
 */
#include "gui/components/organisms/calender/calender_navigation_component.hpp"

#include <functional>

#include "assert/assert.hpp"
#include "chrono/calendar.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

namespace {

using Step = std::chrono::year_month_day (*)(std::chrono::year_month_day);

// A transparent square of one unit holding a size by size image centred in it.
std::unique_ptr<BoxImageComponent> step_icon(kiv::gui::MOD mod, unsigned unit, unsigned size,
                                             kiv::gui::box::POS pos, const char* file) {
    return std::make_unique<BoxImageComponent>(mod, unit, unit, 0, 0, 0, 0, pos, size, size, 0, 0,
                                               0, 0, kiv::gui::box::CENTER, file);
}

// Every tooltip shows below its icon and uses the theme's action colours.
std::unique_ptr<HoverComponent> tooltip(kiv::gui::MOD mod, const char* text) {
    const kiv::gui::ClassicTheme theme;
    return std::make_unique<HoverComponent>(
        mod, text, theme.action_text_size, theme.action_color.r, theme.action_color.g,
        theme.action_color.b, theme.action_color.a, theme.action_text_color.r,
        theme.action_text_color.g, theme.action_text_color.b, kiv::gui::hover::BELOW);
}

// Moves the shared date by one step and shows its month at once.
std::function<void()> step_action(std::chrono::year_month_day* ymd,
                                  kiv::gui::Text<std::nullptr_t>* label, Step step) {
    // The pointers come from the component's own members, so an action stays valid only while
    // those targets live.
    return [ymd, label, step] {
        *ymd = step(*ymd);
        // The label text is set here, since the label is otherwise built only in
        // create_navigation.
        label->text = CalenderNavigationComponent::format_month(*ymd);
    };
}

}  // namespace

CalenderNavigationComponent::CalenderNavigationComponent(
    kiv::gui::MOD mod, unsigned size, std::shared_ptr<std::chrono::year_month_day> ymd)
    : Component(mod, false),
      ymd(std::move(ymd)),
      size(size),
      rebuild(std::make_shared<bool>(false)) {
    create_navigation();
}

CalenderNavigationComponent::CalenderNavigationComponent(const CalenderNavigationComponent& other) =
    default;

CalenderNavigationComponent& CalenderNavigationComponent::operator=(
    const CalenderNavigationComponent& other) = default;

CalenderNavigationComponent::~CalenderNavigationComponent() = default;

void CalenderNavigationComponent::set_start(std::chrono::year_month_day date) {
    *ymd = date;
    *rebuild = true;
}

void CalenderNavigationComponent::create_navigation() {
    const kiv::gui::ClassicTheme theme;
    const auto& panel = theme.operation_header_color;
    // Integer arithmetic: size 20 gives a unit of 30, size 15 gives 22.
    const unsigned unit = size * 3 / 2;

    // Seven units: previous year, previous month, the two-unit month, next month, next year, and
    // close.
    frame = std::make_unique<BoxComponent>(mod, 7 * unit, unit, panel.r, panel.g, panel.b, panel.a,
                                           kiv::gui::box::CENTER);
    close_icon = step_icon(mod, unit, size, kiv::gui::box::MIDDLE_RIGHT, "stop.png");
    // The window is read from the image when the click happens, since the image belongs to its
    // window only once it is attached.
    close_click = std::make_unique<ClickComponent>(mod, [store = mod.store,
                                                         image = close_icon->get_image()] {
        // The strip's window is the picker's, which every view takes over from its parent.
        kiv::assert::check_contains(
            store->windows, image->window,
            "src/gui/components/organisms/calender/calender_navigation_component", __LINE__, "");
        store->windows.at(image->window) = false;
    });
    close_hover = tooltip(mod, "閉じる");

    // The row holds the year icons at its left and right edges. Inside it, a four-unit month row
    // holds the month icons at its edges, with the label centred between them.
    row = std::make_unique<BoxComponent>(mod, 6 * unit, unit, kiv::gui::box::MIDDLE_LEFT);
    month_row = std::make_unique<BoxComponent>(mod, 4 * unit, unit, kiv::gui::box::CENTER);

    label = std::make_unique<BoxTextComponent>(
        mod, 2 * unit, unit, panel.r, panel.g, panel.b, panel.a, kiv::gui::box::CENTER, false,
        CalenderNavigationComponent::format_month(*ymd), size, theme.table_text_color.r,
        theme.table_text_color.g, theme.table_text_color.b);
    // start is copied now, which is why set_start must rebuild the strip for this click to return
    // to a new date.
    label_click = std::make_unique<ClickComponent>(
        mod, [start = *ymd, date = ymd.get(), text = label->get_text()] {
            *date = start;
            text->text = CalenderNavigationComponent::format_month(*date);
        });
    label_hover = tooltip(mod, "今月");

    // The four step actions share this one text, so each step relabels the same label.
    auto* shown = label->get_text();
    prev_year_icon = step_icon(mod, unit, size, kiv::gui::box::MIDDLE_LEFT, "pprev.png");
    prev_year_click = std::make_unique<ClickComponent>(
        mod, step_action(ymd.get(), shown, &kiv::chrono::prev_year));
    prev_year_hover = tooltip(mod, "前年");
    next_year_icon = step_icon(mod, unit, size, kiv::gui::box::MIDDLE_RIGHT, "nnext.png");
    next_year_click = std::make_unique<ClickComponent>(
        mod, step_action(ymd.get(), shown, &kiv::chrono::next_year));
    next_year_hover = tooltip(mod, "次年");
    prev_month_icon = step_icon(mod, unit, size, kiv::gui::box::MIDDLE_LEFT, "prev.png");
    prev_month_click = std::make_unique<ClickComponent>(
        mod, step_action(ymd.get(), shown, &kiv::chrono::prev_month));
    prev_month_hover = tooltip(mod, "前月");
    next_month_icon = step_icon(mod, unit, size, kiv::gui::box::MIDDLE_RIGHT, "next.png");
    next_month_click = std::make_unique<ClickComponent>(
        mod, step_action(ymd.get(), shown, &kiv::chrono::next_month));
    next_month_hover = tooltip(mod, "次月");

    *rebuild = false;
}

void CalenderNavigationComponent::configure() {
    // Rebuilt before anything is attached, so the new parts are appended and the old ones are
    // released.
    if (*rebuild) create_navigation();
    // Order of attachment fixes the nesting: icons in the row and the month row, hovers and clicks
    // appended to their icons.
    append_child(frame.get());
    frame->append_child(close_icon.get());
    close_icon->append(close_click.get());
    close_icon->append(close_hover.get());
    frame->append_child(row.get());
    row->append_child(month_row.get());
    row->append_child(label.get());
    label->append(label_click.get());
    label->append(label_hover.get());
    row->append_child(prev_year_icon.get());
    prev_year_icon->append(prev_year_click.get());
    prev_year_icon->append(prev_year_hover.get());
    row->append_child(next_year_icon.get());
    next_year_icon->append(next_year_click.get());
    next_year_icon->append(next_year_hover.get());
    month_row->append_child(prev_month_icon.get());
    prev_month_icon->append(prev_month_click.get());
    prev_month_icon->append(prev_month_hover.get());
    month_row->append_child(next_month_icon.get());
    next_month_icon->append(next_month_click.get());
    next_month_icon->append(next_month_hover.get());
}
