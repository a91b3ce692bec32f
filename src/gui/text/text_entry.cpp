#include "gui/text/text_entry.hpp"

#include "gui/text/utf8.hpp"

namespace kiv::gui {

void apply_text_input(TextFields& text, TextInputState& input) {
    if (input.input.empty() && input.editing.empty()) {
        // nothing for this text: a shown composition goes
        text.composition.clear();
        text.composition_start = -1;
        text.composition_length = -1;
        return;
    }
    if (input.input == "MODE") return;

    // The owner may have replaced the text under the caret since the last input.
    text.caret = utf8::clamp_caret(text.text, text.caret);
    if (input.input == "BACKSPACE") {
        text.caret = utf8::erase_before(text.text, text.caret);
    } else if (input.input == "LEFT") {
        text.caret = utf8::step_left(text.text, text.caret);
    } else if (input.input == "RIGHT") {
        text.caret = utf8::step_right(text.text, text.caret);
    } else if (!input.input.empty() && input.input.front() == ' ') {
        // a committed text that begins with a space is dropped whole
    } else {
        if (!input.input.empty()) {
            text.text.insert(static_cast<std::size_t>(text.caret), input.input);
            text.caret += static_cast<std::int32_t>(input.input.size());
            // stray continuation bytes after the inserted text would put the caret inside
            // a character
            text.caret = utf8::next_boundary(text.text, text.caret);
        }
        text.composition = input.editing;
        text.composition_start = input.start;
        text.composition_length = input.length;
    }
    input.input.clear();
    input.editing.clear();
    input.start = -1;
    input.length = -1;
}

bool differs_from_capture(const TextFields& text) {
    return text.text != text.captured_text || text.caret != text.captured_caret ||
           text.composition != text.captured_composition ||
           text.composition_start != text.captured_composition_start ||
           text.composition_length != text.captured_composition_length;
}

}  // namespace kiv::gui
