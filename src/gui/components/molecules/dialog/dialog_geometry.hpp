#pragma once
// Sizes of the confirmation dialog, all unsigned integer arithmetic on theme values.
namespace kiv::gui::dialog {

struct Size {
    unsigned w;
    unsigned h;
    bool operator==(const Size&) const = default;
};

// The button row is one line of the dialog's text size high.
inline unsigned button_height(unsigned text_size) {
    return text_size * 4 / 3;
}
// The message box is three quarters of the dialog's width.
inline unsigned message_width(unsigned dialog_width) {
    return dialog_width * 3 / 4;
}

// The message box for a question measured at `text_width`: as many lines of the text size
// as the question (plus half a text size of margin) needs at the message width.
inline Size message_box(unsigned text_width, unsigned text_size, unsigned box_width) {
    const unsigned padded = text_size / 2 + text_width;
    const unsigned lines = (box_width == 0 ? 0 : padded / box_width) + 1;
    return {box_width, lines * text_size};
}

}  // namespace kiv::gui::dialog
