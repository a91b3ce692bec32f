/*
 * Registers a highlight view with the hover props dispatcher and the highlight drawer, then stores
 * its tint. Unlike the rect and image atoms, it adds no view props registration and no capturer,
 * so only the hover props pass places it.
 */
#include "gui/components/atoms/highlight/highlight_component.hpp"

#include "gui/dispatcher/hover_props.hpp"
#include "gui/dom/node_storage.hpp"
#include "gui/drawer/drawer.hpp"

HighlightComponent::HighlightComponent(kiv::gui::MOD mod, std::uint8_t r, std::uint8_t g,
                                       std::uint8_t b, std::uint8_t a)
    : Component(mod, false), view(kiv::gui::makeView<kiv::gui::Highlight<std::nullptr_t>>()) {
    dom->addDispatcher(
        kiv::gui::VIEW_PROPS,
        kiv::gui::makeDispatcher(view.get(), kiv::gui::DispatchFcUpdateHoverProps{dom.get()}));
    context->addDrawer(view.get(), this->mod.drawer->highlight());
    view->r = r;
    view->g = g;
    view->b = b;
    view->a = a;
}

// Delegates first, so registration and tint are done before the offset and own size are set. With
// the shorter constructor the view keeps no own rectangle.
HighlightComponent::HighlightComponent(kiv::gui::MOD mod, std::int32_t x, std::int32_t y,
                                       std::uint32_t w, std::uint32_t h, std::uint8_t r,
                                       std::uint8_t g, std::uint8_t b, std::uint8_t a)
    : HighlightComponent(mod, r, g, b, a) {
    view->rel_x = x;
    view->rel_y = y;
    view->set_own_size(w, h);
}

// Defaulted copies share the view pointer, so a tint changed through one copy shows in all of
// them.
HighlightComponent::HighlightComponent(const HighlightComponent& other) = default;

HighlightComponent& HighlightComponent::operator=(const HighlightComponent& other) = default;

HighlightComponent::~HighlightComponent() = default;
