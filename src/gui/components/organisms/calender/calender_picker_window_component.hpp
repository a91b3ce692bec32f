#pragma once
// A small window of its own that shows one month as a grid of day cells (Sunday first)
// under the month navigation. It never opens by itself: each date input gets an opener
// from `date_pikcer()` and binds it to its calendar button. An opener opens the window on
// its input's date and installs its input's callback; a click on a day hands that date to
// the installed callback and closes the window. One picker serves all date inputs of its
// owner, one after another.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/atoms/table/table_component.hpp"
#include "gui/components/atoms/window/window_component.hpp"
#include "gui/components/atoms/window_bg_layer/window_bg_layer_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/organisms/calender/calender_navigation_component.hpp"
#include "utils/value_ptr.hpp"

class CalenderPickerWindowComponent : public Component {
  public:
    using DateCallback = std::function<void(std::chrono::year_month_day)>;
    using Opener = std::function<void()>;
    // Turns a date callback and a start date into an opener.
    using Factory = std::function<Opener(DateCallback, std::chrono::year_month_day)>;

    // `size`: the text size of the day numbers; every cell is size x 3 / 2 square.
    CalenderPickerWindowComponent(kiv::gui::MOD mod, unsigned size);
    CalenderPickerWindowComponent(const CalenderPickerWindowComponent& other);
    CalenderPickerWindowComponent& operator=(const CalenderPickerWindowComponent& other);
    ~CalenderPickerWindowComponent() override;

    void configure() override;

    Factory date_pikcer() const;
    // The window's id: the key of its open flag in the store's open-window map.
    std::string get_id() const { return window->get_id(); }

  private:
    void update_table();
    void check_capture();
    TdComponent create_day_cell(std::string text, std::function<void()> on_click, unsigned char r,
                                unsigned char g, unsigned char b);
    unsigned get_cell() const { return size * 3 / 2; }
    unsigned get_width() const { return 7 * get_cell(); }
    unsigned get_height() const { return 8 * get_cell(); }

    kiv::value_ptr<WindowComponent> window;
    kiv::value_ptr<WindowBgLayerComponent> bg_layer;
    kiv::value_ptr<CaptureComponent> capture;
    kiv::value_ptr<BoxComponent> box_frame;
    kiv::value_ptr<BoxComponent> box_navigation;
    kiv::value_ptr<BoxComponent> box_table;
    kiv::value_ptr<TableComponent> table;
    std::shared_ptr<CalenderNavigationComponent> navigation;
    // The date the grid was last built for, and the date whose month it is to show.
    std::shared_ptr<std::chrono::year_month_day> ymd_rendered;
    std::shared_ptr<std::chrono::year_month_day> ymd;
    // The callback of the input that opened the window last.
    std::shared_ptr<DateCallback> on_select;
    unsigned size;
};
