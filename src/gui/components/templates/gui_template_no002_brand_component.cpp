/*
 * Lays out the main window's branded template. An outer box centred in the main window holds a
 * header rectangle, a content rectangle directly below it and a brand strip on the bottom edge
 * carrying the brand text. The header and content generators are called in configure, so their
 * output is hung under the areas in every frame.
 */
#include "gui/components/templates/gui_template_no002_brand_component.hpp"

#include "gui/text/calc_text_width.hpp"
#include "gui/theme.hpp"

const std::string GuiTemplateNo002BrandComponent::brand_text = "帳簿クライアント";

GuiTemplateNo002BrandComponent::GuiTemplateNo002BrandComponent(kiv::gui::MOD mod, unsigned width,
                                                               unsigned header_height,
                                                               unsigned content_height,
                                                               ChildGenerator header,
                                                               ChildGenerator content)
    : Component(mod, false), header(std::move(header)), content(std::move(content)) {
    const kiv::gui::ClassicTheme theme;
    using kiv::gui::low_byte;
    // The window colour, reduced to single bytes, is passed with alpha 0 to the outer box and both
    // areas.
    const auto r = low_byte(theme.window_color.r);
    const auto g = low_byte(theme.window_color.g);
    const auto b = low_byte(theme.window_color.b);
    const auto& grey = theme.brand_color;
    // The brand text box is as wide as the text measured at this size, and the strip centres it.
    const unsigned text_size = theme.font_sizes[2];
    outer_box = std::make_unique<BoxComponent>(this->mod, theme.main_w, theme.main_h, r, g, b, 0,
                                               kiv::gui::box::CENTER);
    header_area =
        std::make_unique<RectComponent>(this->mod, 0, 0, width, header_height, r, g, b, 0);
    // The content area starts at y = header_height, for example 50, so it sits directly under the
    // header area.
    content_area = std::make_unique<RectComponent>(
        this->mod, 0, static_cast<std::int32_t>(header_height), width, content_height, r, g, b, 0);
    brand_strip = std::make_unique<BoxComponent>(
        this->mod, theme.main_w, brand_height, low_byte(grey.r), low_byte(grey.g), low_byte(grey.b),
        low_byte(grey.a), kiv::gui::box::BOTTOM_CENTER);
    brand = std::make_unique<BoxTextComponent>(
        this->mod, kiv::gui::calc_text_width(brand_text, text_size), brand_height, low_byte(grey.r),
        low_byte(grey.g), low_byte(grey.b), low_byte(grey.a), kiv::gui::box::CENTER, false,
        brand_text, text_size, 0, 0, 0);
}

GuiTemplateNo002BrandComponent::GuiTemplateNo002BrandComponent(
    const GuiTemplateNo002BrandComponent& other) = default;

GuiTemplateNo002BrandComponent& GuiTemplateNo002BrandComponent::operator=(
    const GuiTemplateNo002BrandComponent& other) = default;

// The generators are cleared first, then the atoms are released in the reverse of their creation
// order.
GuiTemplateNo002BrandComponent::~GuiTemplateNo002BrandComponent() {
    content = nullptr;
    header = nullptr;
    brand.reset();
    brand_strip.reset();
    content_area.reset();
    header_area.reset();
    outer_box.reset();
}

void GuiTemplateNo002BrandComponent::configure() {
    // The brand strip is appended after both areas.
    append_child(outer_box.get());
    outer_box->append_child(header_area.get());
    outer_box->append_child(content_area.get());
    outer_box->append_child(brand_strip.get());
    header_area->append_dom(header());
    content_area->append_dom(content());
    brand_strip->append_child(brand.get());
}
