/*
 * Builds the test components that hold children. Each constructor makes a view with no data and
 * registers it with the context, and configure calls each stored generator in order and appends
 * its result. The area one also sets its view's offset and size and clears both inherit flags.
 */
#include "test_components.hpp"

namespace kiv::screen {

GroupComponent::GroupComponent(kiv::gui::MOD mod, std::vector<ChildGenerator> children)
    : Component(mod, false),
      view(std::make_shared<kiv::gui::View<std::nullptr_t>>()),
      children(std::move(children)) {
    context->addViewProps(view.get());
}

void GroupComponent::configure() {
    // The generators run only here, so the children are built when the component is configured,
    // not when it is constructed.
    for (auto& child : children) append_dom(child());
}

AreaComponent::AreaComponent(kiv::gui::MOD mod, std::int32_t x, std::int32_t y, std::uint32_t w,
                             std::uint32_t h, std::vector<ChildGenerator> children)
    : Component(mod, false),
      view(std::make_shared<kiv::gui::View<std::nullptr_t>>()),
      children(std::move(children)) {
    view->rel_x = x;
    view->rel_y = y;
    view->w = w;
    view->h = h;
    view->inherit_w = false;
    view->inherit_h = false;
    context->addViewProps(view.get());
}

void AreaComponent::configure() {
    for (auto& child : children) append_dom(child());
}

}  // namespace kiv::screen
