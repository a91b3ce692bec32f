#pragma once
// A small window of its own listing the account items of the fiscal year as coloured
// buttons bearing their names. Choosing one hands its code and name to the input that opened
// the window last and closes the window. The picker fetches the list itself, only while it
// is open, and builds its buttons again only when a newer list has arrived.
//
// An owner (a form, a filter, a table) builds one picker, attaches it in each of its own
// configure calls, counts get_id() among its windows, and gives the opener factory to each
// of its account-item inputs; several inputs may share one picker:
//
//   AccountItemPickerWindowComponent picker(mod);
//   AccountItemInputComponent debit(mod, 200, 30, 255, 255, 255, 255, kiv::gui::box::CENTER,
//       "", &debit_name, 22, 0, 0, 0, picker.account_item_picker());
//   AccountItemInputComponent credit(..., &credit_name, ..., picker.account_item_picker());
#include <functional>
#include <memory>
#include <string>

#include "chrono/timer.hpp"
#include "format/quorvel/account_item.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/atoms/window/window_component.hpp"
#include "gui/components/atoms/window_bg_layer/window_bg_layer_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/molecules/breadcrumb/breadcrumbs_btn_list_component.hpp"
#include "gui/components/molecules/scroll_box/scroll_box_component.hpp"
#include "utils/value_ptr.hpp"
#include "web/callback/format/pplx_get_format_callback.hpp"

class AccountItemPickerWindowComponent : public Component {
  public:
    // Called with the chosen item's code and name.
    using SelectCallback = std::function<void(unsigned, std::string)>;
    using Opener = std::function<void()>;
    // Binds an input's selection callback; the opener it returns toggles the window and,
    // when it opens it, makes that callback the one a choice goes to.
    using Factory = std::function<Opener(SelectCallback)>;

    // A closed picker that has fetched nothing.
    explicit AccountItemPickerWindowComponent(kiv::gui::MOD mod);
    // Copies are the same picker: same window, fetched list and selection callback.
    AccountItemPickerWindowComponent(const AccountItemPickerWindowComponent& other);
    AccountItemPickerWindowComponent& operator=(const AccountItemPickerWindowComponent& other);
    ~AccountItemPickerWindowComponent() override;

    // The window always; its content, and the fetch, only while it is open.
    void configure() override;

    Factory account_item_picker() const;
    // The key of the picker's open flag in the store's open-window map.
    std::string get_id() const { return window->get_id(); }
    // Buttons shown now, and the lowest vertical scroll offset of the list.
    std::size_t button_count() const { return breadcrumbs->size(); }
    int get_scroll_min_y() const { return scroll_min_y; }
    unsigned get_list_height() const { return breadcrumbs->get_height(); }

  private:
    void check_capture();
    void create_breadcrumbs();

    kiv::value_ptr<BoxComponent> header_box;
    kiv::value_ptr<BoxComponent> list_box;
    kiv::value_ptr<BoxImageComponent> close_button;
    kiv::value_ptr<ClickComponent> close_click;
    kiv::value_ptr<HoverComponent> close_hover;
    kiv::value_ptr<WindowComponent> window;
    kiv::value_ptr<WindowBgLayerComponent> window_bg_layer;
    kiv::value_ptr<BreadcrumbsBtnListComponent> breadcrumbs;
    kiv::value_ptr<ScrollBoxComponent> scroll_box;
    kiv::value_ptr<CaptureComponent> header_capture;
    kiv::value_ptr<CaptureComponent> list_capture;
    kiv::web::callback::pplx::GetFormatCallback<kiv::format::AccountItem> holder;
    std::shared_ptr<SelectCallback> on_select;
    Timer timer;
    // The holder's version this copy's buttons were built from. Kept per copy, so that
    // whichever copy an owner renders rebuilds its own buttons from a newer list.
    std::string seen_version;
    unsigned header_height;
    int scroll_min_y = 0;
};
