// Width fitting: the result is the whole text or a part of its start, and a cut never splits
// a character (valid UTF-8 in, valid UTF-8 out); what the capturer cuts holds no NUL.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gui/text/text_display.hpp"

namespace {
// Lead bytes and the number of continuation bytes after them; overlong forms and surrogates
// are let through, as only the cut is under test.
bool is_utf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t more = lead < 0x80                   ? 0
                                 : lead >= 0xF0 && lead < 0xF8 ? 3
                                 : lead >= 0xE0 && lead < 0xF0 ? 2
                                 : lead >= 0xC0 && lead < 0xE0 ? 1
                                                               : 9;
        if (more == 9 || i + more >= text.size()) return false;
        for (std::size_t k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += more + 1;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const float half = static_cast<float>(in.ConsumeIntegralInRange<int>(1, 40)) / 2.0F;
    const auto width = in.ConsumeIntegral<std::uint32_t>();
    const std::string text = in.ConsumeRemainingBytesAsString();
    const std::string shown = kiv::gui::text_display::fit_width(text, half, width);
    if (shown.size() > text.size() || text.compare(0, shown.size(), shown) != 0) std::abort();
    if (is_utf8(text) && !is_utf8(shown)) std::abort();
    // what the capturer hands the font library: the drawn text, cut to the width
    const std::string fitted = kiv::gui::text_display::fit_width(
        kiv::gui::text_display::for_capture(text, "", -1, -1, -1, false), half, width);
    if (fitted.find('\0') != std::string::npos) std::abort();
    if (is_utf8(text) && !is_utf8(fitted)) std::abort();
    return 0;
}
