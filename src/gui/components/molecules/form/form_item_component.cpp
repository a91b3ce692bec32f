#include "gui/components/molecules/form/form_item_component.hpp"

#include "gui/components/molecules/form/form_layout.hpp"

FormItemComponent::FormItemComponent(kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r,
                                     unsigned char g, unsigned char b, unsigned char a,
                                     kiv::gui::box::POS pos, std::string title, unsigned s,
                                     unsigned char title_r, unsigned char title_g,
                                     unsigned char title_b, ChildGenerator item)
    : Component(mod, false) {
    kiv::gui::form::check_row_height(h, s, kiv::gui::form::TITLED_ROW_TOO_LOW);
    const unsigned row = kiv::gui::form::row_height(s);
    frame_box = std::make_unique<BoxComponent>(this->mod, w, h, r, g, b, a, pos);
    title_box =
        std::make_unique<BoxComponent>(this->mod, w, row, r, g, b, a, kiv::gui::box::TOP_CENTER);
    title_text = std::make_unique<BoxTextComponent>(this->mod, w, row, r, g, b, a,
                                                    kiv::gui::box::MIDDLE_LEFT, false,
                                                    std::move(title), s, title_r, title_g, title_b);
    content_box =
        std::make_unique<BoxComponent>(this->mod, w, row, 0, 0, 0, 0, kiv::gui::box::BOTTOM_CENTER);
    this->item = std::move(item);
}

FormItemComponent::FormItemComponent(const FormItemComponent& other)
    : Component(other),
      frame_box(std::make_unique<BoxComponent>(*other.frame_box)),
      title_box(std::make_unique<BoxComponent>(*other.title_box)),
      content_box(std::make_unique<BoxComponent>(*other.content_box)),
      title_text(std::make_unique<BoxTextComponent>(*other.title_text)),
      item(other.item) {}

FormItemComponent& FormItemComponent::operator=(const FormItemComponent& other) {
    if (this == &other) return *this;
    Component::operator=(other);
    *frame_box = *other.frame_box;
    *title_box = *other.title_box;
    *content_box = *other.content_box;
    *title_text = *other.title_text;
    item = other.item;
    return *this;
}

FormItemComponent::~FormItemComponent() = default;

void FormItemComponent::configure() {
    append_child(frame_box.get());
    frame_box->append_child(title_box.get());
    frame_box->append_child(content_box.get());
    title_box->append_child(title_text.get());
    content_box->append_dom(item());
}
