/*
 * Builds the paging bar out of rectangles, images, clicks and tooltips. The constructor sizes and
 * colours every part and binds each button's action to the page numbers it was given. configure
 * then nests the parts as a bar box over a navigation box and a search box. The click actions are
 * small function objects that call on_page with a page index, or do nothing when there is no page
 * to go to.
 */
#include "gui/components/molecules/page_navigation/page_navigation_component.hpp"

#include <iostream>
#include <string>

#include "gui/components/molecules/page_navigation/page_number.hpp"
#include "gui/text/calc_text_width.hpp"
#include "gui/theme.hpp"

namespace {

namespace pn = kiv::gui::page_navigation;

using kiv::gui::low_byte;

// Steps back one page; on page 0 the click does nothing, so on_page never receives a
// wrapped-around index.
struct Previous {
    std::function<void(unsigned int)> on_page;
    unsigned int current_page;
    void operator()() const {
        if (current_page > 0) on_page(current_page - 1);
    }
};

// Steps forward one page unless current_page is already last_page.
struct Next {
    std::function<void(unsigned int)> on_page;
    unsigned int current_page;
    unsigned int last_page;
    void operator()() const {
        if (current_page < last_page) on_page(current_page + 1);
    }
};

// Jumps to the page typed into the field, read at the moment of the click. A text that
// names no page does nothing; one that holds no usable number also says why on standard
// error, in the same words on every platform.
struct Search {
    std::function<void(unsigned int)> on_page;
    // A copy of the field: it shares the field's text record and keeps it alive.
    BoxTextComponent page_box;
    unsigned int last_page;
    void operator()() const {
        // The text is read when clicked, not when built: with last_page 9, typing "10" calls
        // on_page(9), "11" does nothing and "abc" prints the invalid-argument text.
        const auto parsed = pn::parse_page_number(page_box.get_text()->text);
        if (!parsed.value) {
            std::cerr << parsed.error << '\n';
            return;
        }
        if (const auto index = pn::page_index(*parsed.value, last_page)) on_page(*index);
    }
};

// Tooltip shared by the three buttons: the theme's action colours and its second font size, shown
// to the right of the hovered area.
std::unique_ptr<HoverComponent> tooltip(kiv::gui::MOD mod, const char* text) {
    const kiv::gui::ClassicTheme theme;
    const auto bg = theme.action_color;
    const auto fg = theme.action_text_color;
    return std::make_unique<HoverComponent>(
        mod, text, theme.font_sizes[1], low_byte(bg.r), low_byte(bg.g), low_byte(bg.b),
        low_byte(bg.a), low_byte(fg.r), low_byte(fg.g), low_byte(fg.b), kiv::gui::hover::RIGHT);
}

}  // namespace

PageNavigationComponent::PageNavigationComponent(
    kiv::gui::MOD mod, unsigned int last_page, unsigned int current_page, unsigned int size,
    unsigned char r, unsigned char g, unsigned char b, unsigned char a, unsigned char icon_r,
    unsigned char icon_g, unsigned char icon_b, unsigned char text_r, unsigned char text_g,
    unsigned char text_b, std::function<void(unsigned int)> on_page)
    : Component(mod, false), size(size) {
    const kiv::gui::ClassicTheme theme;
    // One line tall, and every button is square at that size: size 18 gives 24.
    const unsigned height = size * 4 / 3;

    prev_rect = std::make_unique<RectComponent>(mod, 0, 0, height, height, r, g, b, a);
    prev_image = std::make_unique<ImageComponent>(mod, "prev_page_navigation.png");
    prev_image->set_color(icon_r, icon_g, icon_b);
    prev_click = std::make_unique<ClickComponent>(mod, Previous{on_page, current_page});
    prev_hover = tooltip(mod, "前へ");

    // Both numbers are widened to 64 bits before adding one, so last_page 4294967295 shows as
    // 4294967296 instead of wrapping to 0.
    label_text =
        std::make_unique<TextComponent>(mod, false,
                                        "頁：" + std::to_string(std::uint64_t{current_page} + 1) +
                                            "/" + std::to_string(std::uint64_t{last_page} + 1),
                                        size, text_r, text_g, text_b);
    // The label's measured width sizes its rectangle, shifts the next button and goes into the bar
    // geometry.
    const unsigned max_text_width = calc_text_width(label_text->get_text());
    const auto geo = pn::geometry(size, max_text_width, last_page);
    // The rectangles sit on one row at x offsets: previous at 0, the label at 2 heights, and next
    // one height past the label's end.
    label_rect = std::make_unique<RectComponent>(mod, static_cast<int>(2 * height), 0,
                                                 max_text_width, height, r, g, b, a);

    next_rect = std::make_unique<RectComponent>(mod, static_cast<int>(3 * height + max_text_width),
                                                0, height, height, r, g, b, a);
    next_image = std::make_unique<ImageComponent>(mod, "next_page_navigation.png");
    next_image->set_color(icon_r, icon_g, icon_b);
    next_click = std::make_unique<ClickComponent>(mod, Next{on_page, current_page, last_page});
    next_hover = tooltip(mod, "次へ");

    const auto light = theme.light_color;
    const auto dark = theme.text_color;
    // The field starts out holding the one-based current page, aligned right. Its width comes from
    // the digit count of the page total, for example 36 for size 18 and ten pages.
    page_box = std::make_unique<BoxTextComponent>(
        mod, geo.page_width, height, low_byte(light.r), low_byte(light.g), low_byte(light.b),
        low_byte(light.a), kiv::gui::box::MIDDLE_RIGHT, true,
        std::to_string(std::uint64_t{current_page} + 1), size, low_byte(dark.r), low_byte(dark.g),
        low_byte(dark.b));

    search_image = std::make_unique<BoxImageComponent>(mod, height, height, r, g, b, a,
                                                       kiv::gui::box::MIDDLE_LEFT, "search.png");
    search_image->set_color(icon_r, icon_g, icon_b);
    // Search copies *page_box, so page_box must already be built at this point.
    search_click = std::make_unique<ClickComponent>(mod, Search{on_page, *page_box, last_page});
    search_hover = tooltip(mod, "検索");

    // The bar is the nav part plus one square for search: with height 24 it is geo.nav_width + 24.
    bar_box = std::make_unique<BoxComponent>(mod, geo.bar_width, height, r, r, r, r,
                                             kiv::gui::box::CENTER);
    nav_box = std::make_unique<BoxComponent>(mod, geo.nav_width, height, r, r, r, r,
                                             kiv::gui::box::MIDDLE_LEFT);
    search_box = std::make_unique<BoxComponent>(mod, height, height, r, r, r, r,
                                                kiv::gui::box::MIDDLE_RIGHT);
}

PageNavigationComponent::PageNavigationComponent(const PageNavigationComponent& other) = default;

PageNavigationComponent& PageNavigationComponent::operator=(const PageNavigationComponent& other) =
    default;

// Releases the parts in the reverse of their declaration order, so search_click and its copy of
// the field go before page_box, all before the Component base destructor.
PageNavigationComponent::~PageNavigationComponent() {
    search_box.reset();
    nav_box.reset();
    bar_box.reset();
    search_hover.reset();
    search_click.reset();
    search_image.reset();
    page_box.reset();
    label_text.reset();
    label_rect.reset();
    next_hover.reset();
    next_click.reset();
    next_image.reset();
    next_rect.reset();
    prev_hover.reset();
    prev_click.reset();
    prev_image.reset();
    prev_rect.reset();
}

// The bar box holds the nav box (previous, next, label, page field) and the search box (icon,
// click, tooltip); each click and tooltip sits inside the area it serves.
void PageNavigationComponent::configure() {
    append_child(bar_box.get());
    bar_box->append_child(nav_box.get());
    bar_box->append_child(search_box.get());

    nav_box->append_child(prev_rect.get());
    prev_rect->append_child(prev_image.get());
    prev_rect->append_child(prev_click.get());
    prev_rect->append_child(prev_hover.get());

    nav_box->append_child(next_rect.get());
    next_rect->append_child(next_image.get());
    next_rect->append_child(next_click.get());
    next_rect->append_child(next_hover.get());

    nav_box->append_child(label_rect.get());
    label_rect->append_child(label_text.get());

    nav_box->append_child(page_box.get());

    search_box->append_child(search_image.get());
    search_box->append_child(search_click.get());
    search_box->append_child(search_hover.get());
}
