/*
 * Registers a plain view for the props pass, the rect drawer and the rect capturer, then sets its
 * relative position, own size and own colour.
 */
#include "gui/components/atoms/rect/rect_component.hpp"

#include "gui/capturer/capturer.hpp"
#include "gui/dom/node_storage.hpp"
#include "gui/drawer/drawer.hpp"

RectComponent::RectComponent(kiv::gui::MOD mod, std::int32_t x, std::int32_t y, std::uint32_t w,
                             std::uint32_t h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                             std::uint8_t a)
    : Component(mod, false), view(kiv::gui::makeView<kiv::gui::View<std::nullptr_t>>()) {
    context->addViewProps(view.get());
    context->addDrawer(view.get(), this->mod.drawer->rect());
    context->addCapturer(view.get(), this->mod.capturer->rect());
    // x and y stay relative to the parent's top-left corner. Size and colour go through the view's
    // own setters rather than being inherited.
    view->rel_x = x;
    view->rel_y = y;
    view->set_own_size(w, h);
    view->set_own_color(r, g, b, a);
}

RectComponent::RectComponent(const RectComponent& other) = default;

RectComponent& RectComponent::operator=(const RectComponent& other) = default;

RectComponent::~RectComponent() = default;
