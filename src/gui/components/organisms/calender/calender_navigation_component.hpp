#pragma once
// The strip at the top of the calendar picker: the shown month as "MM/YY", buttons that
// move the shown date a year or a month back or on, a click on the month that returns to
// the date the picker was opened with, and a close button for the picker's window.
//
// It shares the shown date with the picker; the picker redraws its grid when it sees the
// date change. Left to right, each cell one unit (size x 3 / 2) wide except the month:
// previous year, previous month, month (two units), next month, next year, close.
#include <chrono>
#include <memory>
#include <string>

#include "chrono/calendar.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/component.hpp"
#include "utils/value_ptr.hpp"

class CalenderNavigationComponent : public Component {
  public:
    CalenderNavigationComponent(kiv::gui::MOD mod, unsigned size,
                                std::shared_ptr<std::chrono::year_month_day> ymd);
    CalenderNavigationComponent(const CalenderNavigationComponent& other);
    CalenderNavigationComponent& operator=(const CalenderNavigationComponent& other);
    ~CalenderNavigationComponent() override;

    void configure() override;

    // Shows `date` and makes it the date that a click on the month returns to; the strip is
    // rebuilt at the next configure.
    void set_start(std::chrono::year_month_day date);

    // The month label of a date: "MM/YY" (2025-04-01 gives "04/25").
    static std::string format_month(std::chrono::year_month_day date) {
        return kiv::chrono::format_month_year(date);
    }

  private:
    void create_navigation();

    kiv::value_ptr<BoxComponent> frame;
    kiv::value_ptr<BoxImageComponent> close_icon;
    kiv::value_ptr<ClickComponent> close_click;
    kiv::value_ptr<HoverComponent> close_hover;
    kiv::value_ptr<BoxComponent> row;
    kiv::value_ptr<BoxComponent> month_row;
    kiv::value_ptr<BoxTextComponent> label;
    kiv::value_ptr<ClickComponent> label_click;
    kiv::value_ptr<HoverComponent> label_hover;
    kiv::value_ptr<BoxImageComponent> prev_year_icon;
    kiv::value_ptr<ClickComponent> prev_year_click;
    kiv::value_ptr<HoverComponent> prev_year_hover;
    kiv::value_ptr<BoxImageComponent> next_year_icon;
    kiv::value_ptr<ClickComponent> next_year_click;
    kiv::value_ptr<HoverComponent> next_year_hover;
    kiv::value_ptr<BoxImageComponent> prev_month_icon;
    kiv::value_ptr<ClickComponent> prev_month_click;
    kiv::value_ptr<HoverComponent> prev_month_hover;
    kiv::value_ptr<BoxImageComponent> next_month_icon;
    kiv::value_ptr<ClickComponent> next_month_click;
    kiv::value_ptr<HoverComponent> next_month_hover;
    std::shared_ptr<std::chrono::year_month_day> ymd;
    unsigned size;
    std::shared_ptr<bool> rebuild;
};
