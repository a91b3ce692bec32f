/*
 * Builds the closed-period operation window and decides each frame whether it is open. The
 * constructor makes the themed window and its background layer and starts it closed. configure
 * nests window, layer and templates, then lets the page and the mode open or close the window.
 * Opening and closing both go through set_open, which writes the window's flag in the store's
 * window table under the window's id.
 */
#include "gui/components/pages/closed_period/closed_period_operation_window_component.hpp"

#include "assert/assert.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

ClosedPeriodOperationWindowComponent::ClosedPeriodOperationWindowComponent(
    kiv::gui::MOD mod, kiv::gui::journal_closed::OPERATION* mode, kiv::gui::page::MAIN page,
    kiv::gui::journal_closed::OPERATION last_open_mode, std::string source)
    : Component(mod, false),
      mode(mode),
      page(page),
      last_open_mode(last_open_mode),
      source(std::move(source)) {
    const kiv::gui::ClassicTheme theme;
    window = kiv::make_value<WindowComponent>(this->mod, theme.operation_w, theme.operation_h,
                                              theme.window_color.r, theme.window_color.g,
                                              theme.window_color.b, theme.window_color.a);
    // The window must exist before this call, because set_open reads its id; every window starts
    // closed.
    hide();
    window_bg_layer = kiv::make_value<WindowBgLayerComponent>(this->mod);
}

ClosedPeriodOperationWindowComponent::ClosedPeriodOperationWindowComponent(
    const ClosedPeriodOperationWindowComponent& other) = default;
ClosedPeriodOperationWindowComponent& ClosedPeriodOperationWindowComponent::operator=(
    const ClosedPeriodOperationWindowComponent& other) = default;
ClosedPeriodOperationWindowComponent::~ClosedPeriodOperationWindowComponent() = default;

void ClosedPeriodOperationWindowComponent::set_open(bool open) {
    const std::string id = window->get_id();
    // If the id is not in the store's window table, the check reports it with `source`.
    kiv::assert::check_contains(mod.store->windows, id, source, __LINE__);
    mod.store->windows[id] = open;
}

void ClosedPeriodOperationWindowComponent::show() {
    set_open(true);
}
void ClosedPeriodOperationWindowComponent::hide() {
    set_open(false);
}

void ClosedPeriodOperationWindowComponent::configure() {
    append_child(window.get());
    window->append_child(window_bg_layer.get());
    // Each generator is called again on every configure, so the layer gets fresh bodies in the
    // order the templates were added.
    for (auto& body : templates) window_bg_layer->append_dom(body());
    // Leaving the page resets the mode here, so coming back to the page finds the window closed.
    if (mod.store->page != page) *mode = kiv::gui::journal_closed::CLOSE;
    // Example with last_open_mode FILTER (2): mode 1 or 2 opens the window, and CLOSE closes it. A
    // mode above last_open_mode calls neither, so the flag stays as it was.
    if (*mode == kiv::gui::journal_closed::CLOSE)
        hide();
    else if (*mode <= last_open_mode)
        show();
}
