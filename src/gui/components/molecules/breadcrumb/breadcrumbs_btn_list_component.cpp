/*
 * Lays a list of buttons out into wrapped rows and hands the windowed scroll box the places of all
 * of them, plus a builder that makes only the buttons it asks for. set_buttons measures each label
 * with BreadcrumbBtnComponent::extent, gets positions and the total height from
 * breadcrumb::button_positions, and passes these with a continuity flag to set_items. The last
 * laid-out vector sits in a LaidOut block shared by copies, so any copy compares against the same
 * previous list. configure attaches the scroll box as the only child.
 */
#include "gui/components/molecules/breadcrumb/breadcrumbs_btn_list_component.hpp"

#include <algorithm>

#include "gui/components/molecules/breadcrumb/breadcrumb_btn_component.hpp"
#include "gui/components/molecules/breadcrumb/breadcrumb_layout.hpp"
#include "gui/theme.hpp"

BreadcrumbsBtnListComponent::BreadcrumbsBtnListComponent(kiv::gui::MOD mod, unsigned width,
                                                         unsigned height, kiv::gui::box::POS pos,
                                                         int step, unsigned char r, unsigned char g,
                                                         unsigned char b, unsigned char a,
                                                         ButtonListLook look)
    : Component(mod, false),
      width(width),
      look(look),
      list(kiv::make_value<WindowedScrollBoxComponent>(mod, width, height, pos, step, r, g, b, a)),
      laid_out(std::make_shared<LaidOut>()) {
    // Starts the scroll box with no items. Because laid_out->buttons is still null here,
    // same_items gives false and the empty list starts at the top.
    set_buttons({});
}

BreadcrumbsBtnListComponent::BreadcrumbsBtnListComponent(const BreadcrumbsBtnListComponent& other) =
    default;

BreadcrumbsBtnListComponent& BreadcrumbsBtnListComponent::operator=(
    const BreadcrumbsBtnListComponent& other) = default;

BreadcrumbsBtnListComponent::~BreadcrumbsBtnListComponent() = default;

namespace {

// True only when there was a previous list and both lists have the same length and equal (key,
// label) pairs in the same order. Face colours and on_select are ignored, so re-marking one button
// of [(1,"A"), (2,"B")] by colour still counts as the same list.
bool same_items(const std::vector<ListedButton>* before, const std::vector<ListedButton>& now) {
    return before != nullptr && std::equal(before->begin(), before->end(), now.begin(), now.end(),
                                           [](const ListedButton& a, const ListedButton& b) {
                                               return a.item == b.item;
                                           });
}

}  // namespace

void BreadcrumbsBtnListComponent::set_buttons(std::vector<ListedButton> listed) {
    auto shared = std::make_shared<const std::vector<ListedButton>>(std::move(listed));
    // Must be worked out before laid_out->buttons is replaced below; otherwise the new list would
    // be compared with itself.
    const auto continuity = same_items(laid_out->buttons.get(), *shared)
                                ? WindowedScrollBoxComponent::Continuity::same()
                                : WindowedScrollBoxComponent::Continuity::other();
    laid_out->buttons = shared;
    std::vector<kiv::gui::breadcrumb::Extent> extents;
    extents.reserve(shared->size());
    for (const ListedButton& button : *shared) {
        const auto [w, h] =
            BreadcrumbBtnComponent::extent(button.item.second, look.text_size, look.margin, width);
        extents.push_back({w, h});
    }
    // One line of room below the last row, as the picker lists always had.
    const unsigned tail = kiv::gui::ClassicTheme().font_sizes[1];
    auto layout = kiv::gui::breadcrumb::button_positions(extents, width, tail);
    std::vector<kiv::gui::scroll::Place> places;
    places.reserve(extents.size());
    for (std::size_t i = 0; i < extents.size(); ++i)
        places.push_back(
            {layout.positions[i].x, layout.positions[i].y, extents[i].w, extents[i].h});
    // The builder captures copies of mod, look and width, and the shared vector itself. The
    // buttons it reads therefore stay alive while the scroll box keeps this builder, even after a
    // later set_buttons swaps laid_out. at() throws for an index past the list.
    auto build = [mod = mod, look = look, width = width, buttons = std::move(shared)](
                     std::size_t index,
                     const kiv::gui::scroll::Place& place) -> std::unique_ptr<Component> {
        const ListedButton& button = buttons->at(index);
        auto made = std::make_unique<BreadcrumbBtnComponent>(
            mod, look.r, look.g, look.b, look.a, button.r, button.g, button.b, look.text_size,
            look.text_r, look.text_g, look.text_b, button.item, button.on_select, look.margin,
            width);
        // The button is placed at the slot worked out above, in list coordinates.
        made->set_position(place.x, place.y);
        return made;
    };
    list->set_items(width, layout.height, std::move(places), std::move(build), continuity);
}

void BreadcrumbsBtnListComponent::configure() {
    append_child(list.get());
}
