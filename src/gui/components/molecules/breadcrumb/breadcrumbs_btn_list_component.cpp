#include "gui/components/molecules/breadcrumb/breadcrumbs_btn_list_component.hpp"

#include <vector>

#include "gui/components/molecules/breadcrumb/breadcrumb_layout.hpp"
#include "gui/theme.hpp"

BreadcrumbsBtnListComponent::BreadcrumbsBtnListComponent(kiv::gui::MOD mod, unsigned width,
                                                         std::list<BreadcrumbBtnComponent> buttons)
    : Component(mod, false), buttons(std::move(buttons)), width(width), height(0) {
    std::vector<kiv::gui::breadcrumb::Extent> extents;
    extents.reserve(this->buttons.size());
    for (const auto& button : this->buttons)
        extents.push_back({button.get_width(), button.get_height()});
    const kiv::gui::ClassicTheme theme;
    const auto layout = kiv::gui::breadcrumb::button_positions(extents, width, theme.font_sizes[1]);
    std::size_t i = 0;
    // The copies share their views with the caller's buttons, which move with them.
    for (auto& button : this->buttons) {
        button.set_position(layout.positions[i].x, layout.positions[i].y);
        ++i;
    }
    height = layout.height;
}

BreadcrumbsBtnListComponent::BreadcrumbsBtnListComponent(const BreadcrumbsBtnListComponent& other) =
    default;

BreadcrumbsBtnListComponent& BreadcrumbsBtnListComponent::operator=(
    const BreadcrumbsBtnListComponent& other) = default;

BreadcrumbsBtnListComponent::~BreadcrumbsBtnListComponent() {
    buttons.clear();
}

void BreadcrumbsBtnListComponent::configure() {
    for (auto& button : buttons) append_dom(button());
}
