#pragma once
// The operation window of the account-item page: a 512 x 384 OS window that is open exactly
// while the page's mode is not 0 and shows, under the operation header, the entry form
// (mode 1) or the filter (mode 2). The form and the filter are built once with the page and
// keep their state across switches and closings. Leaving the page closes the window; its
// title bar's close button does nothing.
#include <functional>
#include <memory>
#include <string>

#include "format/quorvel/account_item_filter.hpp"
#include "gui/components/atoms/window/window_component.hpp"
#include "gui/components/atoms/window_bg_layer/window_bg_layer_component.hpp"
#include "gui/components/component.hpp"
#include "gui/components/templates/gui_template_no002_component.hpp"
#include "gui/operation.hpp"
#include "utils/value_ptr.hpp"

class AccountItemOperationPageComponent : public Component {
  public:
    using InsertCallback = std::function<void(kiv::format::account_item::NamedFilter)>;
    using DeleteCallback = std::function<void(std::string)>;

    // `mode`: the page's mode variable (not owned); the callbacks go on to the filter.
    AccountItemOperationPageComponent(kiv::gui::MOD mod, kiv::gui::account_item::OPERATION* mode,
                                      InsertCallback insert_fc, DeleteCallback delete_fc);
    AccountItemOperationPageComponent(const AccountItemOperationPageComponent& other);
    AccountItemOperationPageComponent& operator=(const AccountItemOperationPageComponent& other);
    ~AccountItemOperationPageComponent() override;

    void configure() override;

    // The key of the window's open flag in the store's open-window map.
    std::string get_id() const { return window->get_id(); }

  private:
    void set_open(bool open);

    kiv::gui::account_item::OPERATION* mode;
    kiv::value_ptr<WindowComponent> window;
    kiv::value_ptr<WindowBgLayerComponent> bg_layer;
    kiv::value_ptr<GuiTemplateNo002Component> form_template;
    kiv::value_ptr<GuiTemplateNo002Component> filter_template;
};
