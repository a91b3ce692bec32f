/*
 * Builds a picker button as rect, then box, then image, then text, with the click on the rect.
 * extent gives the outer size from the label before any view exists, so the constructor and a
 * list's layout compute the same size. set_position writes the shared rect view, which moves every
 * copy.
 */
#include "gui/components/molecules/breadcrumb/breadcrumb_btn_component.hpp"

#include <algorithm>

#include "gui/text/calc_text_width.hpp"

BreadcrumbBtnComponent::BreadcrumbBtnComponent(kiv::gui::MOD mod, unsigned char r, unsigned char g,
                                               unsigned char b, unsigned char a, unsigned char br,
                                               unsigned char bg, unsigned char bb, unsigned size,
                                               unsigned char tr, unsigned char tg, unsigned char tb,
                                               std::pair<unsigned, std::string> item,
                                               std::function<void(unsigned)> on_select,
                                               unsigned margin, unsigned max_width)
    : Component(mod, false) {
    text = std::make_unique<TextComponent>(mod, false, item.second, size, tr, tg, tb);
    // The box is the outer size less the margin: outer 77 by 32 with margin 8 gives a 69 by 24
    // box.
    const auto [outer_w, outer_h] = extent(item.second, size, margin, max_width);
    // Alpha 255: the button colour is fully opaque.
    box = std::make_unique<BoxComponent>(mod, outer_w - margin, outer_h - margin, br, bg, bb, 255,
                                         kiv::gui::box::CENTER);
    image = std::make_unique<ImageComponent>(mod, "button.png");
    // The image is tinted with the same colour as the box behind it.
    image->set_color(br, bg, bb);
    // Placed at 0,0 in its parent until set_position moves it.
    rect = std::make_unique<RectComponent>(mod, 0, 0, outer_w, outer_h, r, g, b, a);
    // The key is copied into the callback, so each button reports its own item.
    click = std::make_unique<ClickComponent>(
        mod, [on_select = std::move(on_select), key = item.first]() { on_select(key); });
}

BreadcrumbBtnComponent::BreadcrumbBtnComponent(const BreadcrumbBtnComponent& other) = default;

BreadcrumbBtnComponent& BreadcrumbBtnComponent::operator=(const BreadcrumbBtnComponent& other) =
    default;

BreadcrumbBtnComponent::~BreadcrumbBtnComponent() {
    click.reset();
    image.reset();
    text.reset();
    box.reset();
    rect.reset();
}

void BreadcrumbBtnComponent::configure() {
    append_child(rect.get());
    rect->append_child(box.get());
    box->append_child(image.get());
    image->append_child(text.get());
    // The whole rectangle, margin included, takes the click.
    rect->append_child(click.get());
}

std::pair<unsigned, unsigned> BreadcrumbBtnComponent::extent(std::string_view label, unsigned size,
                                                             unsigned margin, unsigned max_width) {
    // Text estimate plus half the size for padding plus the margin: a label 60 wide at size 18
    // with margin 8 gives 60+9+8=77 wide and 24+8=32 high. Only the width is capped by max_width,
    // margin included.
    const unsigned wide = calc_text_width(label, size) + size / 2 + margin;
    return {std::min(wide, max_width), size * 4 / 3 + margin};
}

void BreadcrumbBtnComponent::set_position(int x, int y) {
    // Writes the rect view shared by all copies, so every copy moves.
    auto* view = rect->get_view();
    view->rel_x = x;
    view->rel_y = y;
}
