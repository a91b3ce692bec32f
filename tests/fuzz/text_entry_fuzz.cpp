// Text entry: a sequence of inputs applied to any text (stray bytes included) always leaves
// the caret on a character boundary inside the text, and the shown texts can be built and
// hold no NUL.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gui/text/text_display.hpp"
#include "gui/text/text_entry.hpp"
#include "gui/text/utf8.hpp"

namespace {
bool on_boundary(const std::string& text, std::int32_t caret) {
    if (caret < 0 || static_cast<std::size_t>(caret) > text.size()) return false;
    return caret == 0 || static_cast<std::size_t>(caret) == text.size() ||
           !kiv::gui::utf8::is_continuation(static_cast<unsigned char>(text[caret]));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    kiv::gui::TextFields text;
    text.text = in.ConsumeRandomLengthString(64);
    text.caret = in.ConsumeIntegralInRange<std::int32_t>(-2, 70);
    const char* keys[] = {"BACKSPACE", "LEFT", "RIGHT", "MODE", ""};
    while (in.remaining_bytes() > 0) {
        kiv::gui::TextInputState input;
        // the keys and texts that came earlier in the same frame
        const int earlier = in.ConsumeIntegralInRange<int>(0, 3);
        for (int i = 0; i < earlier; ++i)
            input.earlier.push_back(in.ConsumeBool() ? keys[in.ConsumeIntegralInRange<int>(0, 2)]
                                                     : in.ConsumeRandomLengthString(8));
        if (in.ConsumeBool()) {
            input.input = keys[in.ConsumeIntegralInRange<int>(0, 4)];
        } else {
            input.input = in.ConsumeRandomLengthString(8);
        }
        input.editing = in.ConsumeRandomLengthString(8);
        input.start = in.ConsumeIntegralInRange<std::int32_t>(-1, 10);
        input.length = in.ConsumeIntegralInRange<std::int32_t>(-1, 10);
        const bool frozen = input.input == "MODE";
        const bool applied =
            earlier > 0 || (!frozen && !(input.input.empty() && input.editing.empty()));
        kiv::gui::apply_text_input(text, input);
        if (applied && !on_boundary(text.text, text.caret)) std::abort();
        // what goes to the font library never holds a NUL: the font library's wrapping stops
        // on one and never returns
        const std::string screen =
            kiv::gui::text_display::for_screen(text.text, text.composition, text.caret, false);
        const std::string capture =
            kiv::gui::text_display::for_capture(text.text, text.composition, text.composition_start,
                                                text.composition_length, text.caret, false);
        if (screen.find('\0') != std::string::npos || capture.find('\0') != std::string::npos)
            std::abort();
    }
    return 0;
}
