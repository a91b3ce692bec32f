#include "gui/text/text_fit.hpp"

#include <algorithm>
#include <vector>

#include "gui/text/utf8.hpp"

namespace kiv::gui::text_fit {

namespace {

bool continues(std::string_view text, std::size_t at) {
    return utf8::is_continuation(static_cast<unsigned char>(text[at]));
}

// Byte index reached from `from` back over at most `characters` characters.
std::size_t retreat(std::string_view text, std::size_t from, std::size_t characters) {
    std::size_t at = from;
    for (std::size_t count = 0; at > 0 && count < characters; ++count) {
        --at;
        while (at > 0 && continues(text, at)) --at;
    }
    return at;
}

// More characters than any `width` pixels can hold: what lies beyond is never measured.
std::size_t characters_within(int width, const TextMeasure& measure) {
    const int narrowest = std::max(1, measure.narrowest());
    return static_cast<std::size_t>(std::max(0, width) / narrowest) + 1;
}

// The start of `line` that fits `width` together with the ellipsis after it.
std::string cut_with_mark(std::string_view line, int width, const TextMeasure& measure) {
    const int room = width - measure.width(ellipsis);
    if (room <= 0) return std::string(ellipsis);
    std::size_t keep = measure.fitting(line, room);
    // Measured apart, the two may set closer or wider than together.
    while (keep > 0 &&
           measure.width(std::string(line.substr(0, keep)) + std::string(ellipsis)) > width)
        keep = retreat(line, keep, 1);
    return std::string(line.substr(0, keep)) + std::string(ellipsis);
}

// Bytes of the text's start that a one-line fit kept.
std::size_t kept_bytes(const Fitted& fitted) {
    if (!fitted.cut) return fitted.text.size();
    const std::string_view shown = fitted.text;
    if (shown.size() < ellipsis.size()) return 0;
    return shown.size() - ellipsis.size();
}

}  // namespace

std::size_t advance(std::string_view text, std::size_t from, std::size_t characters) {
    std::size_t at = std::min(from, text.size());
    for (std::size_t count = 0; at < text.size() && count < characters; ++count) {
        ++at;
        while (at < text.size() && continues(text, at)) ++at;
    }
    return at;
}

Fitted one_line(std::string_view text, int width, const TextMeasure& measure) {
    if (text.empty()) return {};
    if (width <= 0) return {"", true};
    const std::size_t limit = advance(text, 0, characters_within(width, measure));
    const std::size_t line_break = text.substr(0, limit).find('\n');
    const std::size_t end = line_break == std::string_view::npos ? limit : line_break;
    const std::string_view line = text.substr(0, end);
    if (end == text.size() && measure.fitting(line, width) == line.size())
        return {std::string(text), false};
    return {cut_with_mark(line, width, measure), true};
}

Fitted one_line_showing(std::string_view text, std::size_t keep_end, int width,
                        const TextMeasure& measure) {
    keep_end = std::min(keep_end, text.size());
    Fitted from_start = one_line(text, width, measure);
    if (!from_start.cut || width <= 0 || kept_bytes(from_start) >= keep_end) return from_start;

    const std::string_view head = text.substr(0, keep_end);
    const int room = width - measure.width(ellipsis);
    if (room <= 0) return {std::string(ellipsis), true};
    // Character starts from as far back as the room could reach, or from the start of the
    // kept end's line, up to the kept end; the widths of the tails from them fall as the
    // start moves right.
    std::size_t from = retreat(head, keep_end, characters_within(room, measure));
    const std::size_t line_break = head.substr(from).rfind('\n');
    if (line_break != std::string_view::npos) from += line_break + 1;
    if (from == keep_end) return {std::string(ellipsis), true};
    std::vector<std::size_t> starts;
    for (std::size_t at = from; at < keep_end; at = advance(head, at, 1)) starts.push_back(at);
    // The first start whose tail fits; the last character alone when none does.
    std::size_t low = 0;
    std::size_t high = starts.size() - 1;
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (measure.width(head.substr(starts[middle])) <= room) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    const std::size_t start = starts[low];
    if (start == 0) return {std::string(head) + std::string(ellipsis), true};
    return {std::string(ellipsis) + std::string(head.substr(start)), true};
}

Fitted wrapped(std::string_view text, int width, int lines, const TextMeasure& measure) {
    if (lines <= 1 || text.empty() || width <= 0) return one_line(text, width, measure);
    std::string shown;
    std::size_t at = 0;
    for (int line = 0; line + 1 < lines; ++line) {
        const std::size_t limit = advance(text, at, characters_within(width, measure));
        const std::size_t line_break = text.substr(at, limit - at).find('\n');
        const std::size_t end = line_break == std::string_view::npos ? limit : at + line_break;
        const std::string_view candidate = text.substr(at, end - at);
        std::size_t taken = measure.fitting(candidate, width);
        if (taken == candidate.size() &&
            (line_break != std::string_view::npos || end == text.size())) {
            shown.append(candidate);
            // A line break that ends the text opens no line of its own.
            if (end == text.size() || end + 1 == text.size()) return {std::move(shown), false};
            shown += '\n';
            at = end + 1;
            continue;
        }
        if (taken == 0) {
            // A character wider than the box still takes a line of its own.
            taken = advance(candidate, 0, 1);
        } else {
            // Words stay whole where a space allows: the line ends after the last that fits.
            const std::size_t space = candidate.substr(0, taken).rfind(' ');
            if (space != std::string_view::npos && space > 0) taken = space + 1;
        }
        shown.append(candidate.substr(0, taken));
        shown += '\n';
        at += taken;
    }
    Fitted last = one_line(text.substr(at), width, measure);
    shown += last.text;
    return {std::move(shown), last.cut};
}

Fitted fit_box(std::string_view text, Box box, const TextMeasure& measure,
               std::optional<std::size_t> keep_end) {
    const int rows = box.height / std::max(1, measure.line_height());
    if (rows >= 2) return wrapped(text, box.width, rows, measure);
    if (keep_end) return one_line_showing(text, *keep_end, box.width, measure);
    return one_line(text, box.width, measure);
}

}  // namespace kiv::gui::text_fit
