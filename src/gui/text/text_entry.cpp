#include "gui/text/text_entry.hpp"

#include "gui/text/utf8.hpp"

namespace kiv::gui {

namespace {

bool is_key(const std::string& input) {
    return input == "BACKSPACE" || input == "LEFT" || input == "RIGHT";
}

// One key or committed text at the caret; the composition is left alone.
void apply_entry(TextFields& text, const std::string& input) {
    if (input == "BACKSPACE") {
        text.caret = utf8::erase_before(text.text, text.caret);
    } else if (input == "LEFT") {
        text.caret = utf8::step_left(text.text, text.caret);
    } else if (input == "RIGHT") {
        text.caret = utf8::step_right(text.text, text.caret);
    } else if (!input.empty() && input.front() != ' ') {
        // a committed text that begins with a space is dropped whole
        text.text.insert(static_cast<std::size_t>(text.caret), input);
        text.caret += static_cast<std::int32_t>(input.size());
        // stray continuation bytes after the inserted text would put the caret inside a
        // character
        text.caret = utf8::next_boundary(text.text, text.caret);
    }
}

}  // namespace

void apply_text_input(TextFields& text, TextInputState& input) {
    if (!input.earlier.empty()) {
        // The owner may have replaced the text under the caret since the last input.
        text.caret = utf8::clamp_caret(text.text, text.caret);
        for (const std::string& entry : input.earlier) apply_entry(text, entry);
        input.earlier.clear();
    }
    if (input.input.empty() && input.editing.empty()) {
        // nothing for this text: a shown composition goes
        text.composition.clear();
        text.composition_start = -1;
        text.composition_length = -1;
        return;
    }
    if (input.input == "MODE") return;

    text.caret = utf8::clamp_caret(text.text, text.caret);
    apply_entry(text, input.input);
    // only a committed text, or a composition alone, takes the composition over
    if (!is_key(input.input) && (input.input.empty() || input.input.front() != ' ')) {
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
