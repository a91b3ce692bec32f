/*
 * Builds a breadcrumb chip as rect, then box, then text, with click and hover hung on the rect.
 * The text is made first because the box and rect take their width from get_width, which measures
 * it. The chip is rebuilt each frame from the same parts, and the destructor releases them in a
 * fixed order.
 */
#include "gui/components/molecules/breadcrumb/bread_crumb_component.hpp"

#include <algorithm>

#include "gui/text/calc_text_width.hpp"
#include "gui/theme.hpp"

using kiv::gui::low_byte;

BreadCrumbComponent::BreadCrumbComponent(kiv::gui::MOD mod, int x, int y, unsigned char r,
                                         unsigned char g, unsigned char b, unsigned char a,
                                         unsigned S, unsigned char tr, unsigned char tg,
                                         unsigned char tb, std::string key, std::string label,
                                         std::function<void(std::string)> on_click,
                                         unsigned max_width)
    : Component(mod, false), max_width(max_width) {
    const kiv::gui::ClassicTheme theme;
    // Integer row height of four thirds of the text size: S 18 gives 24, and S 16 gives 21.
    const unsigned row_height = S * 4 / 3;
    // Must come before the box and rect, whose widths get_width reads from this text.
    text = std::make_unique<TextComponent>(mod, false, "> " + key + " ", S, tr, tg, tb);
    box = std::make_unique<BoxComponent>(mod, get_width(), row_height, kiv::gui::box::CENTER);
    rect = std::make_unique<RectComponent>(mod, x, y, get_width(), row_height, r, g, b, a);
    // The key is copied into the callback, so a click reports this chip's key.
    click = std::make_unique<ClickComponent>(
        mod, [on_click = std::move(on_click), key]() { on_click(key); });
    const auto bg = theme.action_color;
    const auto fg = theme.action_text_color;
    hover = std::make_unique<HoverComponent>(
        mod, std::move(label), theme.font_sizes[1], low_byte(bg.r), low_byte(bg.g), low_byte(bg.b),
        low_byte(bg.a), low_byte(fg.r), low_byte(fg.g), low_byte(fg.b), kiv::gui::hover::BELOW);
}

BreadCrumbComponent::BreadCrumbComponent(const BreadCrumbComponent& other) = default;

BreadCrumbComponent& BreadCrumbComponent::operator=(const BreadCrumbComponent& other) = default;

// Releases the parts in a fixed order, with the outer rect last.
BreadCrumbComponent::~BreadCrumbComponent() {
    hover.reset();
    click.reset();
    text.reset();
    box.reset();
    rect.reset();
}

// Click and hover hang on the rect beside the box, not inside the text.
void BreadCrumbComponent::configure() {
    append_child(rect.get());
    rect->append_child(box.get());
    box->append_child(text.get());
    rect->append_child(click.get());
    rect->append_child(hover.get());
}

unsigned BreadCrumbComponent::get_width() const {
    // The estimate of the view's whole text, capped so that a long key is cut by the view rather
    // than widening the chip.
    return std::min(calc_text_width(text->get_text()), max_width);
}
