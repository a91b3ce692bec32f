#pragma once
// The operation window of a closed-period page (general ledger, financial statements): a
// 512 x 384 sub-window whose background layer holds the page's templates (an operation header
// over each body). It is open exactly while the page's mode opens it and the page is current;
// whenever another page is current the mode is set back to closed.
#include <list>
#include <string>

#include "gui/components/atoms/window/window_component.hpp"
#include "gui/components/atoms/window_bg_layer/window_bg_layer_component.hpp"
#include "gui/components/component.hpp"
#include "gui/journal_closed.hpp"
#include "gui/page.hpp"
#include "utils/value_ptr.hpp"

class ClosedPeriodOperationWindowComponent : public Component {
  public:
    // `last_open_mode`: the modes 1 to it open the window (2 with a filter, 1 without);
    // `source`: named by the window-id check.
    ClosedPeriodOperationWindowComponent(kiv::gui::MOD mod,
                                         kiv::gui::journal_closed::OPERATION* mode,
                                         kiv::gui::page::MAIN page,
                                         kiv::gui::journal_closed::OPERATION last_open_mode,
                                         std::string source);
    ClosedPeriodOperationWindowComponent(const ClosedPeriodOperationWindowComponent& other);
    ClosedPeriodOperationWindowComponent& operator=(
        const ClosedPeriodOperationWindowComponent& other);
    ~ClosedPeriodOperationWindowComponent() override;

    // window -> background layer -> templates; then the mode opens or closes the window
    void configure() override;
    void show();
    void hide();
    std::string get_window_id() const { return window->get_id(); }

  protected:
    // The templates, in the order they are laid over each other.
    void add_template(ChildGenerator body) { templates.push_back(std::move(body)); }

  private:
    void set_open(bool open);

    kiv::gui::journal_closed::OPERATION* mode;
    kiv::gui::page::MAIN page;
    kiv::gui::journal_closed::OPERATION last_open_mode;
    std::string source;
    kiv::value_ptr<WindowComponent> window;
    kiv::value_ptr<WindowBgLayerComponent> window_bg_layer;
    std::list<ChildGenerator> templates;
};
