/*
 * Assembles the checkbox row: a FormTitledRow for the title and the input line, two pictures that
 * each carry their own click and tooltip, and a shared bool that holds the value. Both click
 * handlers point at that one bool, so either of them flips the same value. configure puts only the
 * picture that matches the current value on the input line, inside a left-aligned box `picture_w`
 * wide when one is given. sync_state recaptures the row once whenever a configure finds a value
 * that differs from the one last shown.
 */
#include "gui/components/molecules/form/form_checkbox_component.hpp"

#include "gui/components/molecules/form/form_layout.hpp"
#include "gui/theme.hpp"

namespace {
// The value's picture: outer and inner box of one line's height, both centred.
std::unique_ptr<BoxImageComponent> value_image(kiv::gui::MOD mod, unsigned side, unsigned char r,
                                               unsigned char g, unsigned char b, unsigned char a,
                                               const char* file, unsigned char icon_r,
                                               unsigned char icon_g, unsigned char icon_b) {
    auto image =
        std::make_unique<BoxImageComponent>(mod, side, side, r, g, b, a, kiv::gui::box::CENTER,
                                            side, side, r, g, b, a, kiv::gui::box::CENTER, file);
    image->set_color(icon_r, icon_g, icon_b);
    return image;
}

// The value's tooltip, to the right of the picture. Its box takes the theme's tooltip red
// for all four channels: grey at alpha 200.
std::unique_ptr<HoverComponent> value_hover(kiv::gui::MOD mod, const char* text) {
    const kiv::gui::ClassicTheme theme;
    const auto grey = static_cast<std::uint8_t>(theme.action_color.r);
    return std::make_unique<HoverComponent>(
        mod, text, theme.action_text_size, grey, grey, grey, grey, theme.action_text_color.r,
        theme.action_text_color.g, theme.action_text_color.b, kiv::gui::hover::RIGHT);
}
}  // namespace

FormCheckboxComponent::FormCheckboxComponent(
    kiv::gui::MOD mod, unsigned w, unsigned h, unsigned char r, unsigned char g, unsigned char b,
    unsigned char a, kiv::gui::box::POS pos, std::string title, unsigned s, unsigned char title_r,
    unsigned char title_g, unsigned char title_b, bool initial, unsigned char icon_r,
    unsigned char icon_g, unsigned char icon_b, std::function<void(bool)> on_change,
    std::optional<unsigned> picture_w)
    : Component(mod, false),
      // Both lines take the row's colour.
      row(this->mod, w, h, r, g, b, a, pos, std::move(title), s, title_r, title_g, title_b,
          std::nullopt, std::nullopt, kiv::gui::form::CHECKBOX_ROW_TOO_LOW),
      state(std::make_shared<bool>(initial)),
      shown_state(initial) {
    // One line's height, so each picture is a square as tall as the input line.
    const unsigned image_size = kiv::gui::form::row_height(s);
    if (picture_w)
        picture_box = kiv::make_value<BoxComponent>(this->mod, *picture_w, image_size,
                                                    kiv::gui::box::MIDDLE_LEFT);
    on_image = value_image(this->mod, image_size, r, g, b, a, "on.png", icon_r, icon_g, icon_b);
    // The raw pointer stays valid while `state` is held, because the shared bool lives as long as
    // any copy of this component.
    on_click = std::make_unique<ClickComponent>(this->mod, CheckEvent{state.get(), on_change});
    on_hover = value_hover(this->mod, "TRUE");
    off_image = value_image(this->mod, image_size, r, g, b, a, "off.png", icon_r, icon_g, icon_b);
    off_click = std::make_unique<ClickComponent>(this->mod, CheckEvent{state.get(), on_change});
    off_hover = value_hover(this->mod, "FALSE");
}

FormCheckboxComponent::FormCheckboxComponent(const FormCheckboxComponent& other) = default;

FormCheckboxComponent& FormCheckboxComponent::operator=(const FormCheckboxComponent& other) =
    default;

FormCheckboxComponent::~FormCheckboxComponent() = default;

void FormCheckboxComponent::configure() {
    BoxComponent& input_line = row.attach(*this);
    // Without picture_box the picture goes straight into the input line and is centred across the
    // row's full width.
    BoxComponent& place = picture_box ? *picture_box : input_line;
    if (picture_box) input_line.append_child(picture_box.get());
    const bool value = *state;
    // The picture is chosen from the value at this configure, so a flip since the last configure
    // swaps the picture here.
    BoxImageComponent& image = value ? *on_image : *off_image;
    place.append_child(&image);
    image.append(value ? on_click.get() : off_click.get());
    image.append(value ? on_hover.get() : off_hover.get());
    sync_state();
}

bool FormCheckboxComponent::sync_state() {
    // Example: the row is built with false and a click sets *state to true. The next configure
    // attaches on.png, and this check sees false shown against true, so it recaptures once and
    // records true. Later configures find the two equal and skip the recapture.
    if (shown_state != *state) {
        row.recapture();
        shown_state = *state;
    }
    return *state;
}
