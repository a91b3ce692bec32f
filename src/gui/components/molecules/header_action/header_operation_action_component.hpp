#pragma once
// One button of an operation window's header: it selects one operation of its page (the
// entry form, the filter, a picker) by writing the operation's value into the page's mode
// variable. While that operation is current the button shows its icon under a half-alpha
// overlay and has neither click area nor tooltip.
//
// One class serves every page: the enumeration is a template parameter of the constructor
// only and lives on inside two type-erased callables. A page's operation header builds one
// per operation and puts copies into its HeaderActionComponent's left items:
//
//   HeaderOperationActionComponent filter(mod, 40, 40, 80, 80, 80, 255, kiv::gui::box::CENTER,
//       30, 30, 80, 80, 80, 255, kiv::gui::box::CENTER, "filter.png", "抽出",
//       kiv::gui::journal::FILTER, mode);   // mode: the page's kiv::gui::journal::OPERATION*
//   left_items.push_back(ChildGenerator(filter));
//
// Value 0 (window closed) is never offered here: the header's close button writes it.
#include <functional>
#include <memory>
#include <string>

#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/component.hpp"
#include "gui/operation.hpp"
#include "gui/theme.hpp"
#include "gui/view/hover.hpp"
#include "utils/value_ptr.hpp"

class HeaderOperationActionComponent : public Component {
  public:
    // (w, h, r, g, b, a, pos): the button box in its parent; (w2, h2, r2, g2, b2, a2, pos2):
    // the icon box inside the button; `image` a file of the image folder; `label` the
    // tooltip; `op` the operation selected; `mode` the page's mode variable (not owned).
    template <class E>
    HeaderOperationActionComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned r,
                                   unsigned g, unsigned b, unsigned a, kiv::gui::box::POS pos,
                                   unsigned w2, unsigned h2, unsigned r2, unsigned g2, unsigned b2,
                                   unsigned a2, kiv::gui::box::POS pos2, std::string image,
                                   std::string label, E op, E* mode)
        : Component(mod, false) {
        using kiv::gui::low_byte;
        const kiv::gui::Operation<E> operation(op, mode);
        click = std::make_unique<ClickComponent>(this->mod, std::function<void()>(operation));
        is_current = [operation] { return operation.is_current(); };
        box = std::make_unique<BoxComponent>(this->mod, w, h, low_byte(r), low_byte(g), low_byte(b),
                                             low_byte(a), pos);
        highlight = std::make_unique<BoxComponent>(this->mod, w, h, low_byte(r), low_byte(g),
                                                   low_byte(b), low_byte(a / 2), pos);
        icon = std::make_unique<BoxImageComponent>(
            this->mod, w, h, low_byte(r), low_byte(g), low_byte(b), low_byte(a), pos2, w2, h2,
            low_byte(r2), low_byte(g2), low_byte(b2), low_byte(a2), pos2, std::move(image));
        const kiv::gui::ClassicTheme theme;
        hover = std::make_unique<HoverComponent>(
            this->mod, std::move(label), theme.action_text_size, theme.action_color.r,
            theme.action_color.g, theme.action_color.b, theme.action_color.a,
            theme.action_text_color.r, theme.action_text_color.g, theme.action_text_color.b,
            kiv::gui::hover::BELOW);
    }
    HeaderOperationActionComponent(const HeaderOperationActionComponent& other);
    HeaderOperationActionComponent& operator=(const HeaderOperationActionComponent&) = delete;
    ~HeaderOperationActionComponent() override;

    // box -> icon -> (overlay | click area, tooltip)
    void configure() override;

    // Whether the page's mode is this button's operation.
    bool current() const { return is_current(); }

  private:
    std::function<bool()> is_current;
    kiv::value_ptr<ClickComponent> click;
    kiv::value_ptr<BoxComponent> box;
    kiv::value_ptr<BoxComponent> highlight;
    kiv::value_ptr<BoxImageComponent> icon;
    kiv::value_ptr<HoverComponent> hover;
};
