#include "gui/text/text_fit.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "gui/text/ignorable.hpp"
#include "gui/text/utf8.hpp"

namespace kiv::gui::text_fit {

namespace {

bool continues(std::string_view text, std::size_t at) {
    return utf8::is_continuation(static_cast<unsigned char>(text[at]));
}

bool takes_room(std::string_view text, std::size_t at) {
    return !ignorable::character_at(text, at).ignorable;
}

// Byte index reached from `from` back over at most `characters` characters that take room
// (and the default-ignorable ones among them).
std::size_t retreat(std::string_view text, std::size_t from, std::size_t characters) {
    std::size_t at = from;
    for (std::size_t count = 0; at > 0 && count < characters;) {
        --at;
        while (at > 0 && continues(text, at)) --at;
        if (takes_room(text, at)) ++count;
    }
    return at;
}

// More characters than any `width` pixels can hold: what lies beyond is never measured.
std::size_t characters_within(int width, const TextMeasure& measure) {
    const int narrowest = std::max(1, measure.narrowest());
    return static_cast<std::size_t>(std::max(0, width) / narrowest) + 1;
}

// A stretch of the text as it is measured and drawn: from `from`, at most `characters`
// characters that take room, without the default-ignorable ones (ignorable.hpp). Those draw
// nothing, but counted as characters a run of them would use up what the width can hold
// before any visible one, and measured a long run would cost what the text's length does.
// Views the text itself where it holds none of them, as nearly every text does.
class Drawn {
  public:
    Drawn(std::string_view text, std::size_t from, std::size_t characters) {
        std::size_t at = from;
        for (std::size_t count = 0; at < text.size() && count < characters;) {
            const ignorable::Character character = ignorable::character_at(text, at);
            if (character.ignorable) {
                if (!copy) copy.emplace(text.substr(from, at - from));
            } else {
                if (copy) copy->append(text.substr(at, character.end - at));
                ++count;
            }
            at = character.end;
        }
        view = text.substr(from, at - from);
        whole = at == text.size();
    }
    std::string_view text() const { return copy ? std::string_view(*copy) : view; }
    // Nothing of the text lies beyond.
    bool reaches_end() const { return whole; }

  private:
    std::string_view view;
    std::optional<std::string> copy;
    bool whole = false;
};

// Whether the characters of `text` that take room come to more than `bytes` bytes. Reads no
// further than it takes to tell: the text before an edited caret can be as long as the record.
bool drawn_beyond(std::string_view text, std::size_t bytes) {
    std::size_t drawn = 0;
    for (std::size_t at = 0; at < text.size();) {
        const ignorable::Character character = ignorable::character_at(text, at);
        if (!character.ignorable) {
            drawn += character.end - at;
            if (drawn > bytes) return true;
        }
        at = character.end;
    }
    return false;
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

// The first line of a drawn text, whole or cut; `ends` tells that no more of the text
// follows what was drawn.
Fitted first_line(std::string_view drawn, bool ends, int width, const TextMeasure& measure) {
    const std::size_t limit = advance(drawn, 0, characters_within(width, measure));
    const std::size_t line_break = drawn.substr(0, limit).find('\n');
    const std::size_t end = line_break == std::string_view::npos ? limit : line_break;
    const std::string_view line = drawn.substr(0, end);
    if (ends && end == drawn.size() && measure.fitting(line, width) == line.size())
        return {std::string(drawn), false};
    return {cut_with_mark(line, width, measure), true};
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
    const Drawn drawn(text, 0, characters_within(width, measure));
    return first_line(drawn.text(), drawn.reaches_end(), width, measure);
}

Fitted one_line_showing(std::string_view text, std::size_t keep_end, int width,
                        const TextMeasure& measure) {
    keep_end = std::min(keep_end, text.size());
    Fitted from_start = one_line(text, width, measure);
    if (!from_start.cut || width <= 0 ||
        !drawn_beyond(text.substr(0, keep_end), kept_bytes(from_start)))
        return from_start;

    const std::string_view head = text.substr(0, keep_end);
    const int room = width - measure.width(ellipsis);
    if (room <= 0) return {std::string(ellipsis), true};
    // Character starts from as far back as the room could reach, or from the start of the
    // kept end's line, up to the kept end; the widths of the tails from them fall as the
    // start moves right.
    const std::size_t from = retreat(head, keep_end, characters_within(room, measure));
    const Drawn drawn(head, from, std::string_view::npos);
    std::string_view tail = drawn.text();
    const std::size_t line_break = tail.rfind('\n');
    if (line_break != std::string_view::npos) tail.remove_prefix(line_break + 1);
    if (tail.empty()) return {std::string(ellipsis), true};
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < tail.size(); at = advance(tail, at, 1)) starts.push_back(at);
    // The first start whose tail fits; the last character alone when none does.
    std::size_t low = 0;
    std::size_t high = starts.size() - 1;
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (measure.width(tail.substr(starts[middle])) <= room) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    const std::size_t start = starts[low];
    if (start == 0 && from == 0 && line_break == std::string_view::npos)
        return {std::string(tail) + std::string(ellipsis), true};
    return {std::string(ellipsis) + std::string(tail.substr(start)), true};
}

Fitted wrapped(std::string_view text, int width, int lines, const TextMeasure& measure) {
    if (lines <= 1 || text.empty() || width <= 0) return one_line(text, width, measure);
    // No line takes more characters than one line could hold.
    const Drawn drawn(text, 0, static_cast<std::size_t>(lines) * characters_within(width, measure));
    const std::string_view visible = drawn.text();
    const bool ends = drawn.reaches_end();
    std::string shown;
    std::size_t at = 0;
    for (int line = 0; line + 1 < lines; ++line) {
        const std::size_t limit = advance(visible, at, characters_within(width, measure));
        const std::size_t line_break = visible.substr(at, limit - at).find('\n');
        const std::size_t end = line_break == std::string_view::npos ? limit : at + line_break;
        const std::string_view candidate = visible.substr(at, end - at);
        std::size_t taken = measure.fitting(candidate, width);
        if (taken == candidate.size() &&
            (line_break != std::string_view::npos || (ends && end == visible.size()))) {
            shown.append(candidate);
            // A line break that ends the text opens no line of its own.
            if (ends && (end == visible.size() || end + 1 == visible.size()))
                return {std::move(shown), false};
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
    Fitted last = first_line(visible.substr(std::min(at, visible.size())), ends, width, measure);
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
