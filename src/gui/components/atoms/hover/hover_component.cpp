#include "gui/components/atoms/hover/hover_component.hpp"

#include <utility>

#include "gui/dispatcher/hover_props.hpp"
#include "gui/dom/node_storage.hpp"
#include "gui/drawer/drawer.hpp"

HoverComponent::HoverComponent(kiv::gui::MOD mod, std::string text, std::uint32_t text_size,
                               std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
                               std::uint8_t text_r, std::uint8_t text_g, std::uint8_t text_b,
                               kiv::gui::hover::POS pos)
    : Component(mod, false), view(kiv::gui::makeView<kiv::gui::Hover<std::nullptr_t>>()) {
    dom->addDispatcher(
        kiv::gui::VIEW_PROPS,
        kiv::gui::makeDispatcher(view.get(), kiv::gui::DispatchFcUpdateHoverProps{dom.get()}));
    context->addDrawer(view.get(), this->mod.drawer->hover());
    // Its own layer is one above its parent's, and a later view of that layer (a table header
    // below a header's icon) would paint over the tooltip.
    dom->drawOnTop();
    view->text = std::move(text);
    view->size = text_size;
    view->r = r;
    view->g = g;
    view->b = b;
    view->a = a;
    view->text_r = text_r;
    view->text_g = text_g;
    view->text_b = text_b;
    view->pos = pos;
}

HoverComponent::HoverComponent(const HoverComponent& other) = default;

HoverComponent& HoverComponent::operator=(const HoverComponent& other) = default;

HoverComponent::~HoverComponent() = default;
