#include "gui/components/root/index_component.hpp"

#include "gui/components/app/app_component.hpp"
#include "gui/theme.hpp"

IndexComponent::IndexComponent(kiv::gui::MOD mod) : Component(mod, true) {
    // Built after the root's own node became the index node, so that every node below
    // links to it.
    const AppComponent app(this->mod);
    const kiv::gui::ClassicTheme theme;
    window_layer = std::make_unique<WindowLayerComponent>(
        this->mod, theme.main_w, theme.main_h, theme.window_color.r, theme.window_color.g,
        theme.window_color.b, theme.window_color.a, ChildGenerator(app));
}

IndexComponent::IndexComponent(const IndexComponent& other) = default;

IndexComponent::~IndexComponent() = default;

void IndexComponent::configure() {
    append_child(window_layer.get());
}
