#pragma once
// The header bar of a table page's operation window: on the left the page's icon with its
// title as tooltip, one button per operation of the page and then the page's own actions; at
// the right end the close button. The operation buttons and the close button write the page's
// mode (the close button 0); the current operation's button is highlighted and does not
// respond. The bar keeps no state of its own.
//
// One class serves every page: the mode's enumeration is a template parameter of the
// constructor only.
#include <functional>
#include <initializer_list>
#include <list>
#include <string>

#include "gui/components/component.hpp"
#include "gui/components/molecules/header_action/header_action_component.hpp"
#include "gui/components/molecules/header_action/header_operation_action_component.hpp"
#include "gui/operation.hpp"
#include "utils/value_ptr.hpp"

class OperationHeaderComponent : public Component {
  public:
    // One operation button: its icon file, tooltip and the mode it selects.
    template <class E>
    struct Button {
        const char* image;
        const char* tooltip;
        E op;
    };

    // `mode`: the page's mode variable, which outlives the bar; `image` and `title`: the
    // page's icon and its tooltip; `actions`: the page's own items after the buttons.
    template <class E>
    OperationHeaderComponent(kiv::gui::MOD mod, E* mode, std::string image, std::string title,
                             std::initializer_list<Button<E>> buttons,
                             std::list<ChildGenerator> actions = {})
        : OperationHeaderComponent(mod, std::move(image), std::move(title),
                                   kiv::gui::Operation<E>(static_cast<E>(0), mode),
                                   with_buttons(mod, mode, buttons, std::move(actions))) {}
    OperationHeaderComponent(const OperationHeaderComponent& other);
    OperationHeaderComponent& operator=(const OperationHeaderComponent& other);
    ~OperationHeaderComponent() override;

    void configure() override { append_child(header_action.get()); }

    // The size of an item's cell and of the icon inside it.
    static unsigned item_size();
    static unsigned icon_size();

  private:
    OperationHeaderComponent(kiv::gui::MOD mod, std::string image, std::string title,
                             std::function<void()> close, std::list<ChildGenerator> left);

    template <class E>
    static std::list<ChildGenerator> with_buttons(kiv::gui::MOD mod, E* mode,
                                                  std::initializer_list<Button<E>> buttons,
                                                  std::list<ChildGenerator> actions) {
        const unsigned item = item_size();
        const unsigned icon = icon_size();
        const kiv::gui::ClassicTheme theme;
        const auto& c = theme.operation_header_color;
        const auto centre = kiv::gui::box::CENTER;
        std::list<ChildGenerator> left;
        for (const Button<E>& button : buttons)
            left.push_back(HeaderOperationActionComponent(
                mod, item, item, c.r, c.g, c.b, c.a, centre, icon, icon, c.r, c.g, c.b, c.a, centre,
                button.image, button.tooltip, button.op, mode));
        left.splice(left.end(), actions);
        return left;
    }

    kiv::value_ptr<HeaderActionComponent> header_action;
};
