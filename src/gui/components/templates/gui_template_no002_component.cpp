/*
 * Frames two generated child trees: a transparent outer box holds a header box aligned top centre
 * and a body box aligned bottom centre, all of the given width. The constructor only makes the
 * boxes; configure links them under the component's node and fills them from the generators, so
 * the contents exist only after configure.
 */
#include "gui/components/templates/gui_template_no002_component.hpp"

#include "gui/theme.hpp"

GuiTemplateNo002Component::GuiTemplateNo002Component(kiv::gui::MOD mod, unsigned width,
                                                     unsigned header_height, unsigned body_height,
                                                     ChildGenerator header, ChildGenerator body)
    : Component(mod, false), header(std::move(header)), body(std::move(body)) {
    const kiv::gui::ClassicTheme theme;
    // The window colour with alpha 0: containers only.
    const auto r = kiv::gui::low_byte(theme.window_color.r);
    const auto g = kiv::gui::low_byte(theme.window_color.g);
    const auto b = kiv::gui::low_byte(theme.window_color.b);
    // The outer box is as tall as both parts together, e.g. header 40 and body 200 give 240, so
    // the two boxes aligned to its top and bottom meet with no gap or overlap.
    outer_box = std::make_unique<BoxComponent>(this->mod, width, header_height + body_height, r, g,
                                               b, 0, kiv::gui::box::CENTER);
    header_box = std::make_unique<BoxComponent>(this->mod, width, header_height, r, g, b, 0,
                                                kiv::gui::box::TOP_CENTER);
    body_box = std::make_unique<BoxComponent>(this->mod, width, body_height, r, g, b, 0,
                                              kiv::gui::box::BOTTOM_CENTER);
}

GuiTemplateNo002Component::GuiTemplateNo002Component(const GuiTemplateNo002Component& other) =
    default;

GuiTemplateNo002Component& GuiTemplateNo002Component::operator=(
    const GuiTemplateNo002Component& other) = default;

GuiTemplateNo002Component::~GuiTemplateNo002Component() {
    body = nullptr;
    header = nullptr;
    body_box.reset();
    header_box.reset();
    outer_box.reset();
}

void GuiTemplateNo002Component::configure() {
    append_child(outer_box.get());
    outer_box->append_child(header_box.get());
    outer_box->append_child(body_box.get());
    header_box->append_dom(header());
    body_box->append_dom(body());
}
