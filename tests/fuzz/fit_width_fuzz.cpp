// Fitting a text to a box (one line, lines, a caret kept in view), measured by a font whose
// widths the input picks: a text that fits comes back whole but for the characters that draw
// nothing (ignorable.hpp), which are never drawn; a cut one holds only whole characters of the
// rest (valid UTF-8 in, valid UTF-8 out) and the ellipsis, and each of its
// lines fits the width once the box is wider than the ellipsis; the box's height bounds the
// lines; what the capturer cuts holds no NUL.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gui/text/ignorable.hpp"
#include "gui/text/text_display.hpp"
#include "gui/text/text_fit.hpp"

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

namespace fit = kiv::gui::text_fit;

// One-byte characters `narrow` wide, longer ones `wide`; every advance at least 1.
class FuzzMeasure : public fit::TextMeasure {
  public:
    FuzzMeasure(int narrow, int wide) : narrow_(narrow), wide_(wide) {}
    std::size_t fitting(std::string_view text, int width) const override {
        int used = 0;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t next = fit::advance(text, at, 1);
            used += advance_of(next - at);
            if (used > width) break;
            at = next;
        }
        return at;
    }
    int width(std::string_view text) const override {
        int used = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t next = fit::advance(text, at, 1);
            used += advance_of(next - at);
            at = next;
        }
        return used;
    }
    int narrowest() const override { return std::min(narrow_, wide_); }
    int line_height() const override { return 18; }

  private:
    int advance_of(std::size_t bytes) const { return bytes == 1 ? narrow_ : wide_; }
    int narrow_;
    int wide_;
};

// `shown` is `text` whole, or whole characters of it and the ellipsis; `text` is what is drawn
// of the input.
void check_cut(const std::string& text, const fit::Fitted& fitted, const FuzzMeasure& measure,
               int width, bool caret) {
    if (!fitted.cut) {
        if (fitted.text != text) std::abort();
        return;
    }
    const std::string_view mark = fit::ellipsis;
    std::string_view shown = fitted.text;
    if (width <= 0) {
        if (!shown.empty()) std::abort();
        return;
    }
    if (shown.size() < mark.size()) std::abort();
    // the start of the text and the mark; or, to show a caret, the mark and a part of the text
    // (which may end with a mark of its own)
    const std::string_view start = shown.substr(0, shown.size() - mark.size());
    const std::string_view part = shown.substr(mark.size());
    if (shown.substr(start.size()) == mark && text.compare(0, start.size(), start) == 0) {
        shown = start;
    } else if (caret && shown.substr(0, mark.size()) == mark &&
               text.find(part) != std::string::npos) {
        shown = part;
    } else {
        std::abort();
    }
    if (is_utf8(text) && !is_utf8(std::string(shown))) std::abort();
    // Only a lone character, kept so that the caret shows, may be wider than the box.
    if (!shown.empty() && measure.width(fitted.text) > width &&
        !(caret && fit::advance(shown, 0, 1) == shown.size()))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const FuzzMeasure measure(in.ConsumeIntegralInRange<int>(1, 20),
                              in.ConsumeIntegralInRange<int>(1, 40));
    const int width = in.ConsumeIntegralInRange<int>(-1, 2000);
    const int height = in.ConsumeIntegralInRange<int>(0, 200);
    const auto caret = in.ConsumeIntegral<std::uint16_t>();
    const std::string text = in.ConsumeRemainingBytesAsString();
    const std::string drawn = kiv::gui::ignorable::without_ignorable(text);

    check_cut(drawn, fit::one_line(text, width, measure), measure, width, false);
    // an edited text's caret mark ends on a character boundary
    const std::size_t keep_end = fit::advance(text, 0, caret);
    check_cut(drawn, fit::one_line_showing(text, keep_end, width, measure), measure, width, true);

    const fit::Fitted lines = fit::fit_box(text, fit::Box{width, height}, measure);
    const std::size_t breaks =
        static_cast<std::size_t>(std::count(lines.text.begin(), lines.text.end(), '\n'));
    if (breaks + 1 > static_cast<std::size_t>(std::max(1, height / 18))) std::abort();
    if (is_utf8(text) && !is_utf8(lines.text)) std::abort();
    // a text that is not cut is all there, with line breaks put in between characters
    const auto unbroken = [](std::string lined) {
        lined.erase(std::remove(lined.begin(), lined.end(), '\n'), lined.end());
        return lined;
    };
    if (!lines.cut && unbroken(lines.text) != unbroken(drawn)) std::abort();

    // what the capturer hands the font library: the drawn text, cut to one line
    const fit::Fitted fitted = fit::one_line(
        kiv::gui::text_display::for_capture(text, "", -1, -1, -1, false), width, measure);
    if (fitted.text.find('\0') != std::string::npos) std::abort();
    if (is_utf8(text) && !is_utf8(fitted.text)) std::abort();
    return 0;
}
