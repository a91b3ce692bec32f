/*
 * Builds its own titled row without FormTitledRow: a frame, a title line pinned to the top and a
 * text line pinned to the bottom. The text line splits into a field on the right and a square copy
 * button on the left. configure joins the nodes into one tree, and the click area on the button
 * copies the source field's text into this row's field.
 */
#include "gui/components/molecules/form/form_text_copy_component.hpp"

#include "gui/components/molecules/form/form_layout.hpp"

FormTextCopyComponent::FormTextCopyComponent(
    kiv::gui::MOD mod, unsigned width, unsigned height, unsigned char r, unsigned char g,
    unsigned char b, unsigned char a, kiv::gui::box::POS pos, std::string title, unsigned text_size,
    unsigned char title_r, unsigned char title_g, unsigned char title_b, unsigned char input_r,
    unsigned char input_g, unsigned char input_b, unsigned char input_a, unsigned char text_r,
    unsigned char text_g, unsigned char text_b, kiv::gui::Text<std::nullptr_t>* source)
    : Component(mod, false), source(source) {
    // Runs before any node is built. The default source location is taken here, so a failure names
    // this constructor.
    kiv::gui::form::check_row_height(height, text_size, kiv::gui::form::TITLED_ROW_TOO_LOW);
    // One line is text_size * 4 / 3 high and serves as both lines' height and as the button's
    // side. With text_size 24, line is 32.
    const unsigned line = kiv::gui::form::row_height(text_size);
    box = std::make_unique<BoxComponent>(this->mod, width, height, r, g, b, a, pos);
    title_box = std::make_unique<BoxComponent>(this->mod, width, line, r, g, b, a,
                                               kiv::gui::box::TOP_CENTER);
    title_text = std::make_unique<BoxTextComponent>(
        this->mod, width, line, r, g, b, a, kiv::gui::box::MIDDLE_LEFT, false, std::move(title),
        text_size, title_r, title_g, title_b);
    input_box = std::make_unique<BoxComponent>(this->mod, width, line, input_r, input_g, input_b,
                                               input_a, kiv::gui::box::BOTTOM_CENTER);
    input_text = std::make_unique<BoxTextComponent>(this->mod, width - line, line, input_r, input_g,
                                                    input_b, input_a, kiv::gui::box::MIDDLE_RIGHT,
                                                    true, "", text_size, text_r, text_g, text_b);
    // The outer box is line square in the input colour, and the picture inside it is text_size
    // square and centred: 24 in a 32 cell.
    copy_button = std::make_unique<BoxImageComponent>(
        this->mod, line, line, input_r, input_g, input_b, input_a, kiv::gui::box::MIDDLE_LEFT,
        text_size, text_size, input_r, input_g, input_b, input_a, kiv::gui::box::CENTER,
        "copy.png");
    // Both views are shared by every copy of the row, so the pointers stay valid.
    click = std::make_unique<ClickComponent>(
        this->mod, [target = input_text->get_text(), source] { target->text = source->text; });
}

FormTextCopyComponent::FormTextCopyComponent(const FormTextCopyComponent& other) = default;

FormTextCopyComponent& FormTextCopyComponent::operator=(const FormTextCopyComponent& other) =
    default;

FormTextCopyComponent::~FormTextCopyComponent() = default;

void FormTextCopyComponent::configure() {
    append_child(box.get());
    box->append_child(title_box.get());
    box->append_child(input_box.get());
    title_box->append_child(title_text.get());
    input_box->append_child(input_text.get());
    input_box->append_child(copy_button.get());
    // The click area is attached to the button alone, so only the button's square triggers the
    // copy, not the field.
    copy_button->append(click.get());
}
