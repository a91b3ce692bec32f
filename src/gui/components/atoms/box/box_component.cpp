/*
 * Builds a box's view and registers how it is handled. A dispatcher updates its properties on
 * VIEW_PROPS, and the mod supplies a box drawer and a box capturer. The coloured constructor
 * delegates to the plain one and only then sets the colour.
 */
#include "gui/components/atoms/box/box_component.hpp"

#include "gui/capturer/capturer.hpp"
#include "gui/dispatcher/functions/dispatch_fc_update_box_props.hpp"
#include "gui/dom/node_storage.hpp"
#include "gui/drawer/drawer.hpp"

BoxComponent::BoxComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h,
                           kiv::gui::box::POS pos)
    : Component(mod, false), view(kiv::gui::makeView<kiv::gui::View<std::nullptr_t>>()), pos(pos) {
    // The dispatcher is given the DOM node and the box's anchor `pos`, which it keeps for later
    // updates.
    dom->addDispatcher(
        kiv::gui::VIEW_PROPS,
        kiv::gui::makeDispatcher(view.get(), kiv::gui::DispatchFcUpdateBoxProps{dom.get(), pos}));
    context->addDrawer(view.get(), this->mod.drawer->box());
    context->addCapturer(view.get(), this->mod.capturer->box());
    view->set_own_size(w, h);
}

BoxComponent::BoxComponent(kiv::gui::MOD mod, unsigned int w, unsigned int h, unsigned char r,
                           unsigned char g, unsigned char b, unsigned char a,
                           kiv::gui::box::POS pos)
    : BoxComponent(mod, w, h, pos) {
    // The colour is set only after the delegated constructor has made and registered the view.
    view->set_own_color(r, g, b, a);
}

BoxComponent::BoxComponent(const BoxComponent& other) = default;

BoxComponent& BoxComponent::operator=(const BoxComponent& other) = default;

BoxComponent::~BoxComponent() = default;
