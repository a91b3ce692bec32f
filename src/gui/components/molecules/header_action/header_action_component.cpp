/*
 * Lays out a header bar with two item rows. A centred w x h bar holds a right box pinned to its
 * middle right and a left box pinned to its middle left. Each box is as wide as its item count
 * times item_w and holds a ListParallelComponent of those items.
 */
#include "gui/components/molecules/header_action/header_action_component.hpp"

HeaderActionComponent::HeaderActionComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, unsigned item_w, unsigned item_h,
    std::list<std::function<std::weak_ptr<kiv::gui::DOM>()>> right_items,
    std::list<std::function<std::weak_ptr<kiv::gui::DOM>()>> left_items)
    : Component(mod, false) {
    // The counts are read before the lists are moved into the list components below, where they
    // would no longer be available.
    const auto n_right = static_cast<unsigned>(right_items.size());
    const auto n_left = static_cast<unsigned>(left_items.size());
    bar = std::make_unique<BoxComponent>(mod, w, h, r, g, b, a, kiv::gui::box::CENTER);
    // Three right items of item_w 40 give a right box 120 wide.
    right_box = std::make_unique<BoxComponent>(mod, n_right * item_w, item_h, r, g, b, a,
                                               kiv::gui::box::MIDDLE_RIGHT);
    left_box = std::make_unique<BoxComponent>(mod, n_left * item_w, item_h, r, g, b, a,
                                              kiv::gui::box::MIDDLE_LEFT);
    // ListParallelComponent takes the cell height before the width.
    right_list =
        std::make_unique<ListParallelComponent>(mod, item_h, item_w, std::move(right_items));
    left_list = std::make_unique<ListParallelComponent>(mod, item_h, item_w, std::move(left_items));
}

HeaderActionComponent::HeaderActionComponent(const HeaderActionComponent& other) = default;

HeaderActionComponent& HeaderActionComponent::operator=(const HeaderActionComponent& other) =
    default;

// The lists go first, then their boxes, then the bar, so each child is released before the box
// that holds it.
HeaderActionComponent::~HeaderActionComponent() {
    left_list.reset();
    right_list.reset();
    left_box.reset();
    right_box.reset();
    bar.reset();
}

// The right box is appended before the left box, so both hang directly on the bar.
void HeaderActionComponent::configure() {
    append_child(bar.get());
    bar->append_child(right_box.get());
    bar->append_child(left_box.get());
    right_box->append_child(right_list.get());
    left_box->append_child(left_list.get());
}
