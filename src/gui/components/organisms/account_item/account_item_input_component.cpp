/*
 * Builds the account-code input row: a box holding a left-aligned editable field and a
 * right-aligned, tinted picture button. A click on the button runs the callback made by the picker
 * factory, and hovering shows a tooltip. The callback built here writes a chosen code into the
 * field and the name into the owner's view. It is guarded by a weak reference to a flag that the
 * input's copies share. configure attaches the children, then takes the box's capture again if the
 * field text has changed since it was last drawn.
 */
#include "gui/components/organisms/account_item/account_item_input_component.hpp"

#include "assert/assert.hpp"
#include "gui/theme.hpp"

AccountItemInputComponent::AccountItemInputComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, kiv::gui::box::POS, std::string text,
    kiv::gui::Text<std::nullptr_t>* name_view, unsigned size, unsigned char text_r,
    unsigned char text_g, unsigned char text_b, AccountItemPickerWindowComponent::Factory picker)
    : Component(mod, false), shown_text(text), alive(std::make_shared<bool>(true)) {
    kiv::assert::check_boolean(w > size, "[ACCOUNT ITEM INPUT] w <= size");
    const kiv::gui::ClassicTheme theme;
    box = std::make_unique<BoxComponent>(this->mod, w, h, r, g, b, a, kiv::gui::box::CENTER);
    // The field is w - size wide, leaving room for the size-square button at the right; e.g. w 200
    // and size 22 leave 178.
    text_box = std::make_unique<BoxTextComponent>(this->mod, w - size, h, r, g, b, a,
                                                  kiv::gui::box::MIDDLE_LEFT, true, std::move(text),
                                                  size, text_r, text_g, text_b);
    // The weak_ptr to alive lets a late pick write nothing once the last copy of the input is gone
    // and the flag has been freed.
    auto account_item_click = [code_view = text_box->get_text(), name_view,
                               alive = std::weak_ptr(alive)](unsigned code, std::string name) {
        if (alive.expired()) return;
        code_view->text = std::to_string(code);
        // The name view is optional; with a null one only the code is written.
        if (name_view != nullptr) name_view->text = std::move(name);
    };
    auto picker_click = picker(std::move(account_item_click));
    picker_button = std::make_unique<BoxImageComponent>(
        this->mod, size, size, r, g, b, a, kiv::gui::box::MIDDLE_RIGHT, "account_item.png");
    const auto& tint = theme.operation_header_color;
    picker_button->set_color(static_cast<unsigned char>(tint.r), static_cast<unsigned char>(tint.g),
                             static_cast<unsigned char>(tint.b));
    button_click = std::make_unique<ClickComponent>(this->mod, std::move(picker_click));
    button_hover = std::make_unique<HoverComponent>(
        this->mod, "科目", theme.action_text_size, theme.action_color.r, theme.action_color.g,
        theme.action_color.b, theme.action_color.a, theme.action_text_color.r,
        theme.action_text_color.g, theme.action_text_color.b, kiv::gui::hover::LEFT);
}

AccountItemInputComponent::AccountItemInputComponent(const AccountItemInputComponent& other) =
    default;

AccountItemInputComponent& AccountItemInputComponent::operator=(
    const AccountItemInputComponent& other) = default;

AccountItemInputComponent::~AccountItemInputComponent() = default;

void AccountItemInputComponent::configure() {
    append_child(box.get());
    box->append_child(text_box.get());
    box->append_child(picker_button.get());
    picker_button->append(button_click.get());
    picker_button->append(button_hover.get());
    check_capture();
}

// A choice writes the field from outside the text entry; inside a captured form the picture
// is taken again so that the new code shows.
void AccountItemInputComponent::check_capture() {
    const std::string& text = text_box->get_text()->text;
    // Comparing against the last shown text means the capture is taken again once per change, not
    // on every frame.
    if (text == shown_text) return;
    box->recapture();
    shown_text = text;
}
