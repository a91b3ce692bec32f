#include "gui/components/molecules/form/form_text_component.hpp"

#include "gui/components/molecules/form/form_layout.hpp"

FormTextComponent::FormTextComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, kiv::gui::box::POS pos, std::string title, unsigned s, unsigned char title_r,
    unsigned char title_g, unsigned char title_b, unsigned char field_r, unsigned char field_g,
    unsigned char field_b, unsigned char field_a, unsigned char field_text_r,
    unsigned char field_text_g, unsigned char field_text_b, bool editable)
    : Component(mod, false) {
    kiv::gui::form::check_row_height(h, s, kiv::gui::form::TITLED_ROW_TOO_LOW);
    const unsigned row = kiv::gui::form::row_height(s);
    frame_box = std::make_unique<BoxComponent>(this->mod, w, h, r, g, b, a, pos);
    title_box =
        std::make_unique<BoxComponent>(this->mod, w, row, r, g, b, a, kiv::gui::box::TOP_CENTER);
    title_text = std::make_unique<BoxTextComponent>(this->mod, w, row, r, g, b, a,
                                                    kiv::gui::box::MIDDLE_LEFT, false,
                                                    std::move(title), s, title_r, title_g, title_b);
    content_box = std::make_unique<BoxComponent>(this->mod, w, row, field_r, field_g, field_b,
                                                 field_a, kiv::gui::box::BOTTOM_CENTER);
    input_text = std::make_unique<BoxTextComponent>(this->mod, w, row, field_r, field_g, field_b,
                                                    field_a, kiv::gui::box::CENTER, editable, "", s,
                                                    field_text_r, field_text_g, field_text_b);
}

FormTextComponent::FormTextComponent(const FormTextComponent& other)
    : Component(other),
      frame_box(std::make_unique<BoxComponent>(*other.frame_box)),
      title_box(std::make_unique<BoxComponent>(*other.title_box)),
      content_box(std::make_unique<BoxComponent>(*other.content_box)),
      title_text(std::make_unique<BoxTextComponent>(*other.title_text)),
      input_text(std::make_unique<BoxTextComponent>(*other.input_text)) {}

FormTextComponent& FormTextComponent::operator=(const FormTextComponent& other) {
    if (this == &other) return *this;
    Component::operator=(other);
    *frame_box = *other.frame_box;
    *title_box = *other.title_box;
    *content_box = *other.content_box;
    *title_text = *other.title_text;
    *input_text = *other.input_text;
    return *this;
}

FormTextComponent::~FormTextComponent() = default;

void FormTextComponent::configure() {
    append_child(frame_box.get());
    frame_box->append_child(title_box.get());
    frame_box->append_child(content_box.get());
    title_box->append_child(title_text.get());
    content_box->append_child(input_text.get());
}
