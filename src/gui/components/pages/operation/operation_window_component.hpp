#pragma once
// The operation window of a table page: a 512 x 384 OS window whose background layer holds the
// page's templates (an operation header over each body). It is open exactly while the page's
// mode opens it (1 up to the page's last mode; 0 closes it); whenever another page is current
// the mode is set back to 0. The bodies are built once with the page and keep their state
// across switches and closings.
//
// One class serves every page: the mode's enumeration is a template parameter of the
// constructor only and lives on inside two type-erased callables.
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>

#include "gui/components/atoms/window/window_component.hpp"
#include "gui/components/atoms/window_bg_layer/window_bg_layer_component.hpp"
#include "gui/components/component.hpp"
#include "gui/page.hpp"
#include "utils/value_ptr.hpp"

class OperationWindowComponent : public Component {
  public:
    // Where the bodies that are laid in whatever the mode come in a frame: before the mode is
    // set back on another page (they see the old mode once more) or after it.
    enum class Order { BODIES_FIRST, MODE_FIRST };

    // The fixed line numbers the log names for the window-id checks of a page, where it names
    // them: the window closed when built, opened, closed.
    struct CheckLines {
        long built;
        long opened;
        long closed;
    };

    // `mode`: the page's mode variable (not owned); `last_open_mode`: the modes 1 to it open
    // the window, greater ones leave it as it is; `source`: named by the window-id check, which
    // reports `lines` when given, else its own line.
    template <class E>
    OperationWindowComponent(kiv::gui::MOD mod, E* mode, kiv::gui::page::MAIN page,
                             E last_open_mode, Order order, std::string source,
                             std::optional<CheckLines> lines = std::nullopt)
        : OperationWindowComponent(
              mod, page, static_cast<std::uint32_t>(last_open_mode), order, std::move(source),
              lines, [mode] { return static_cast<std::uint32_t>(*mode); },
              [mode] { *mode = static_cast<E>(0); }) {}
    OperationWindowComponent(const OperationWindowComponent& other);
    OperationWindowComponent& operator=(const OperationWindowComponent& other);
    ~OperationWindowComponent() override;

    // window -> background layer -> templates; the mode opens or closes the window
    void configure() override;

    // The key of the window's open flag in the store's open-window map.
    std::string get_id() const { return window->get_id(); }

  protected:
    // A template (`header` over `body`) laid in whatever the mode: the body shows its content
    // by the mode itself. Templates are laid over each other in the order they are added.
    void add_template(ChildGenerator header, ChildGenerator body) {
        templates.push_back({make_template(std::move(header), std::move(body)), 0});
    }
    // A template laid in only while the mode is `shown_at`.
    template <class E>
    void add_template(ChildGenerator header, ChildGenerator body, E shown_at) {
        templates.push_back({make_template(std::move(header), std::move(body)),
                             static_cast<std::uint32_t>(shown_at)});
    }

  private:
    struct Template {
        ChildGenerator body;
        std::uint32_t shown_at;  // 0: always
    };

    OperationWindowComponent(kiv::gui::MOD mod, kiv::gui::page::MAIN page,
                             std::uint32_t last_open_mode, Order order, std::string source,
                             std::optional<CheckLines> lines,
                             std::function<std::uint32_t()> read_mode,
                             std::function<void()> close_mode);

    // The operation window's template: the header bar above the body.
    ChildGenerator make_template(ChildGenerator header, ChildGenerator body) const;
    void lay_in(bool always);
    // `fixed_line`: the line the check reports when the page has fixed lines.
    void set_open(bool open, long CheckLines::*fixed_line);
    // Asked open, yet closed: the window could not be made, and the program closed it and said
    // why. The mode goes with it, or the window would be asked for again in every frame.
    bool closed_by_program() const;

    kiv::gui::page::MAIN page;
    std::uint32_t last_open_mode;
    Order order;
    std::string source;
    std::optional<CheckLines> lines;
    std::function<std::uint32_t()> read_mode;
    std::function<void()> close_mode;
    kiv::value_ptr<WindowComponent> window;
    kiv::value_ptr<WindowBgLayerComponent> window_bg_layer;
    std::list<Template> templates;
    bool asked_open = false;
};
