/*
 * Lays out a titled text field and its filter button in a centred frame box, and wires the button
 * to read the field's text record at the click. Both size checks run before the frame box is made:
 * the height check fails with the titled-row message. configure nests the field and then the
 * button's parts under the frame box.
 */
#include "gui/components/molecules/filter/filter_text_component.hpp"

#include "gui/components/molecules/form/form_layout.hpp"

namespace {
// Hands the field's text as it stands at the click.
std::function<void()> filter_with_text(kiv::gui::Text<std::nullptr_t>* text,
                                       std::function<void(std::string)> on_filter) {
    // The text is copied out of the record at the click, so the callback sees later edits.
    return [text, on_filter = std::move(on_filter)] { on_filter(std::string(text->text)); };
}
}  // namespace

FilterTextComponent::FilterTextComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, std::string title, unsigned s, unsigned char title_r, unsigned char title_g,
    unsigned char title_b, unsigned char field_r, unsigned char field_g, unsigned char field_b,
    unsigned char field_a, unsigned char field_text_r, unsigned char field_text_g,
    unsigned char field_text_b, std::function<void(std::string)> on_filter)
    : Component(mod, false),
      frame_box(
          (kiv::gui::form::check_row_height(h, s, kiv::gui::form::TITLED_ROW_TOO_LOW),
           kiv::gui::form::check_button_width(w, s),
           std::make_unique<BoxComponent>(this->mod, w, h, r, g, b, a, kiv::gui::box::CENTER))),
      form_text(std::make_unique<FormTextComponent>(
          this->mod, w - kiv::gui::form::row_height(s), h, r, g, b, a, kiv::gui::box::BOTTOM_LEFT,
          std::move(title), s, title_r, title_g, title_b, field_r, field_g, field_b, field_a,
          field_text_r, field_text_g, field_text_b)),
      button(this->mod, kiv::gui::form::row_height(s), field_r, field_g, field_b, field_a,
             filter_with_text(form_text->get_text(), std::move(on_filter))) {}

FilterTextComponent::FilterTextComponent(const FilterTextComponent& other) = default;

FilterTextComponent& FilterTextComponent::operator=(const FilterTextComponent& other) = default;

FilterTextComponent::~FilterTextComponent() = default;

void FilterTextComponent::configure() {
    append_child(frame_box.get());
    frame_box->append_child(form_text.get());
    button.attach(*frame_box);
}
