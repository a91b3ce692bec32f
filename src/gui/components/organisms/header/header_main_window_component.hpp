#pragma once
// The bar across the top of every page of the main window, 1024 x 50: the six
// page-navigation actions on the left; the bulk-update lock, batch status and compile,
// fiscal-year selector, new fiscal year, message bell and shutdown on the right. Every page
// builds its own; the header itself reads nothing from the store.
#include <functional>

#include "gui/components/component.hpp"
#include "gui/components/molecules/header_action/header_action_component.hpp"
#include "utils/value_ptr.hpp"

class HeaderMainWindowComponent : public Component {
  public:
    // toggle_action: run when the shown page's own navigation action is clicked.
    // close_action: run before the header switches to another page.
    HeaderMainWindowComponent(kiv::gui::MOD mod, std::function<void()> toggle_action,
                              std::function<void()> close_action);
    HeaderMainWindowComponent(const HeaderMainWindowComponent& other);
    HeaderMainWindowComponent& operator=(const HeaderMainWindowComponent& other);
    ~HeaderMainWindowComponent() override;

    void configure() override { append_child(bar.get()); }

    // Runs the page's close action, then makes page k the current page.
    struct PageCallback {
        kiv::gui::MOD mod;
        std::function<void()> close_action;
        kiv::gui::page::MAIN page;
        void operator()() const;
    };

  private:
    kiv::value_ptr<HeaderActionComponent> bar;
};
