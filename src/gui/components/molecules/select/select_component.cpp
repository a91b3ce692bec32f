/*
 * Sets up the background view of an open list. It routes view-property updates to the view through
 * a dispatcher, registers a rectangle drawer for it, and then sets its position, size and colour.
 */
#include "gui/components/molecules/select/select_component.hpp"

#include "gui/dispatcher/functions/dispatch_fc_update_select_box_props.hpp"
#include "gui/drawer/drawer.hpp"

SelectComponent::SelectComponent(kiv::gui::MOD mod, int x, int y, unsigned w, unsigned h,
                                 unsigned char r, unsigned char g, unsigned char b, unsigned char a)
    : Component(mod, false), view(std::make_shared<kiv::gui::View<std::nullptr_t>>()) {
    dom->addDispatcher(
        kiv::gui::VIEW_PROPS,
        kiv::gui::makeDispatcher(view.get(), kiv::gui::DispatchFcUpdateSelectBoxProps{dom.get()}));
    context->addDrawer(view.get(), this->mod.drawer->rect());
    view->rel_x = x;
    view->rel_y = y;
    view->set_own_size(w, h);
    view->set_own_color(r, g, b, a);
    // The view keeps a layer of its own instead of taking its parent's.
    view->inherit_layer = false;
}

SelectComponent::SelectComponent(const SelectComponent& other) = default;

SelectComponent& SelectComponent::operator=(const SelectComponent& other) = default;

SelectComponent::~SelectComponent() = default;
