/*
 * Builds a read-only classification field with a picker icon to its right. A choice in the picker
 * writes the chosen id into a shared cell and the label into the field's text. The constructor
 * wires the picker's opener to the icon's click component, and configure hangs the field and the
 * icon inside the box.
 */
#include "gui/components/organisms/journal_description/journal_description_classify_input_component.hpp"

#include "gui/theme.hpp"

JournalDescriptionClassifyInputComponent::JournalDescriptionClassifyInputComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, kiv::gui::box::POS, unsigned id, std::string text, unsigned size,
    unsigned char text_r, unsigned char text_g, unsigned char text_b, Picker picker)
    : Component(mod, false), selected_id(std::make_shared<unsigned>(id)) {
    const kiv::gui::ClassicTheme theme;
    box = kiv::make_value<BoxComponent>(mod, w, h, r, g, b, a, kiv::gui::box::CENTER);
    // an icon wider than the row leaves no field rather than a field four billion wide
    const unsigned field_w = w > size ? w - size : 0;
    text_box =
        kiv::make_value<BoxTextComponent>(mod, field_w, h, r, g, b, a, kiv::gui::box::MIDDLE_LEFT,
                                          false, std::move(text), size, text_r, text_g, text_b);
    // The picker keeps this callback longer than the input may live, so it holds the field
    // (a copy shares the text view) and the id cell themselves, not pointers into the input.
    auto field = std::make_shared<BoxTextComponent>(*text_box);
    auto id_cell = selected_id;
    // One choice writes both the id cell and the label, through the shared field copy rather than
    // through this object.
    auto classify_click = [field, id_cell](unsigned chosen, std::string label) {
        *id_cell = chosen;
        field->get_text()->text = std::move(label);
    };
    // picker() receives the choice callback and returns the function that the icon's click runs.
    auto picker_click = picker(classify_click);
    picker_button = kiv::make_value<BoxImageComponent>(
        mod, size, size, r, g, b, a, kiv::gui::box::MIDDLE_RIGHT, "journal_description.png");
    const auto& tint = theme.input_border_color;
    // The icon is tinted with the theme's input border colour.
    picker_button->set_color(tint.r, tint.g, tint.b);
    button_click = kiv::make_value<ClickComponent>(mod, std::move(picker_click));
    const auto& tip = theme.action_color;
    const auto& tip_text = theme.action_text_color;
    button_hover = kiv::make_value<HoverComponent>(mod, "分類", theme.font_sizes[1], tip.r, tip.g,
                                                   tip.b, tip.a, tip_text.r, tip_text.g, tip_text.b,
                                                   kiv::gui::hover::LEFT);
}

JournalDescriptionClassifyInputComponent::JournalDescriptionClassifyInputComponent(
    const JournalDescriptionClassifyInputComponent& other) = default;

JournalDescriptionClassifyInputComponent& JournalDescriptionClassifyInputComponent::operator=(
    const JournalDescriptionClassifyInputComponent& other) {
    // Self-assignment returns at once.
    if (this == &other) return *this;
    Component::operator=(other);
    box = other.box;
    text_box = other.text_box;
    picker_button = other.picker_button;
    button_click = other.button_click;
    button_hover = other.button_hover;
    *selected_id = *other.selected_id;
    return *this;
}

JournalDescriptionClassifyInputComponent::~JournalDescriptionClassifyInputComponent() = default;

void JournalDescriptionClassifyInputComponent::configure() {
    append_child(box.get());
    box->append_child(text_box.get());
    box->append_child(picker_button.get());
    picker_button->append(button_click.get());
    picker_button->append(button_hover.get());
}
