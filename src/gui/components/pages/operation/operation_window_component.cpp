/*
 * Runs one page's operation window. The constructor makes the theme-sized OS window and records it
 * as closed in the store's open-window map. Each configure hangs window, background layer and
 * templates, sets the mode back to 0 when the page is not current or the program closed the
 * window, and then writes the open flag that the mode asks for. The mode is reached only through
 * read_mode and close_mode. asked_open keeps the last flag written, so a false flag in the store
 * after a true request is read as a closing by the program.
 */
#include "gui/components/pages/operation/operation_window_component.hpp"

#include "assert/assert.hpp"
#include "gui/components/templates/gui_template_no002_component.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"

OperationWindowComponent::OperationWindowComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page,
                                                   std::uint32_t last_open_mode, Order order,
                                                   std::string source,
                                                   std::optional<CheckLines> lines,
                                                   std::function<std::uint32_t()> read_mode,
                                                   std::function<void()> close_mode)
    : Component(mod, false),
      page(page),
      last_open_mode(last_open_mode),
      order(order),
      source(std::move(source)),
      lines(lines),
      read_mode(std::move(read_mode)),
      close_mode(std::move(close_mode)) {
    const kiv::gui::ClassicTheme theme;
    const auto& colour = theme.window_color;
    window = kiv::make_value<WindowComponent>(this->mod, theme.operation_w, theme.operation_h,
                                              colour.r, colour.g, colour.b, colour.a);
    // set_open first checks that the store's map holds the window id, then writes the flag. When
    // the page gives fixed lines, the check reports the built entry.
    set_open(false, &CheckLines::built);
    window_bg_layer = kiv::make_value<WindowBgLayerComponent>(this->mod);
}

OperationWindowComponent::OperationWindowComponent(const OperationWindowComponent& other) = default;
OperationWindowComponent& OperationWindowComponent::operator=(
    const OperationWindowComponent& other) = default;
OperationWindowComponent::~OperationWindowComponent() = default;

void OperationWindowComponent::set_open(bool open, long CheckLines::*fixed_line) {
    const std::string id = window->get_id();
    // With fixed lines, the member pointer picks the built, opened or closed entry to report;
    // without them, the check reports the line of this call.
    kiv::assert::check_contains(mod.store->windows, id, source,
                                lines ? (*lines).*fixed_line : __LINE__, "");
    mod.store->windows.at(id) = open;
    // closed_by_program compares this request with the store's flag in a later frame.
    asked_open = open;
}

bool OperationWindowComponent::closed_by_program() const {
    const auto found = mod.store->windows.find(window->get_id());
    // This is false when nothing asked for the window open, and false when the store has no entry
    // for the id. It is true only for an open request followed by a false flag.
    return asked_open && found != mod.store->windows.end() && !found->second;
}

ChildGenerator OperationWindowComponent::make_template(ChildGenerator header,
                                                       ChildGenerator body) const {
    const kiv::gui::ClassicTheme theme;
    const unsigned header_height = theme.operation_header_h;         // 40
    const unsigned body_height = theme.operation_h - header_height;  // 344
    return GuiTemplateNo002Component(mod, theme.operation_w, header_height, body_height,
                                     std::move(header), std::move(body));
}

void OperationWindowComponent::lay_in(bool always) {
    // With always set, every template with shown_at 0 is laid in whatever the mode. Otherwise only
    // templates whose shown_at equals the current mode are laid in, and none at mode 0. For
    // example, a template added at mode 2 is laid in only while read_mode returns 2.
    const std::uint32_t mode = read_mode();
    for (auto& t : templates)
        if (always ? t.shown_at == 0 : mode != 0 && t.shown_at == mode)
            window_bg_layer->append_dom(t.body());
}

void OperationWindowComponent::configure() {
    append_child(window.get());
    window->append_child(window_bg_layer.get());
    if (order == Order::BODIES_FIRST) lay_in(true);
    // Both cases set the mode to 0: another page is current, or the window failed and was closed.
    // Otherwise the window would be asked for again in every frame.
    if (mod.store->page != page || closed_by_program()) close_mode();
    if (order == Order::MODE_FIRST) lay_in(true);
    lay_in(false);
    // The mode is read again because close_mode may have just changed it. Mode 0 closes the window
    // and modes 1 up to last_open_mode open it. Anything higher writes no flag; with
    // last_open_mode 2, mode 3 leaves the window as it was.
    const std::uint32_t mode = read_mode();
    if (mode == 0)
        set_open(false, &CheckLines::closed);
    else if (mode <= last_open_mode)
        set_open(true, &CheckLines::opened);
}
