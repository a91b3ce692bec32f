#pragma once
// Reads a data service answer (a JSON array of records) element by element, without a document
// of the whole body: an answer of 100,000 journal entries is tens of megabytes, and a JSON
// document of it several times that. Each element is parsed once, straight into the record's
// members, by the table of its RecordShape.
//
// Each element is checked as the record's constructor from a Json::Value checks it (an object,
// every key present, every key of its JSON type, then the values). Nothing is returned unless
// every element passes: text that is not JSON anywhere (the first such in array order) fails
// "[JSON] PARCE ERROR "; otherwise an element that fails its check ends the read with the
// record's own assertion (its line on standard output, kiv::assert::Error). JSON that is not an
// array throws std::runtime_error("[JSON] BODY IS NOT AN ARRAY").
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "format/record_shape.hpp"
#include "utils/compact_text_pool.hpp"

namespace kiv::format {

namespace detail {

// One key of a record's key table: its name and the JSON type its value must have.
struct KeyEntry {
    std::string_view name;
    JsonKind kind;
};

// What one key of an element held (the last occurrence counts, as in a JSON document).
struct ParsedSlot {
    bool present = false;
    bool typed = false;  // of the key's JSON type, with a value in its range
    bool real = false;   // a number written with a fraction or an exponent
    std::int64_t number = 0;
    bool flag = false;
    std::string_view text;  // into the parser's buffers, until the next element
};

// Parses one element at a time: its buffers stay the size of one entry.
class ElementParser {
  public:
    enum class Outcome { PASS, FAILS_CHECK, NOT_JSON };

    ElementParser(const KeyEntry* keys, std::size_t count);
    ~ElementParser();
    ElementParser(const ElementParser&) = delete;
    ElementParser& operator=(const ElementParser&) = delete;

    // PASS when the element is an object with every key present and of its type.
    Outcome parse(std::string_view element);
    const ParsedSlot& slot(std::size_t index) const { return slots_[index]; }
    // the members that are not keys of the record, as a compact JSON object ("" when none)
    const std::string& unknown_text() const { return unknown_; }
    // the parser's message for NOT_JSON
    const std::string& error() const { return error_; }

  private:
    struct Buffers;
    int slot_of(std::string_view name, std::size_t position);

    const KeyEntry* keys_;
    std::size_t count_;
    std::vector<ParsedSlot> slots_;
    std::vector<int> hints_;
    std::string unknown_;
    std::string error_;
    std::unique_ptr<Buffers> buffers_;
};

// The element texts of an array body, and the text's own syntax error after the last of them
// (a missing comma, an unterminated array). Throws for a body that is not an array.
struct ArrayElements {
    std::vector<std::string_view> elements;
    std::optional<std::string> broken;
};
ArrayElements split_array(std::string_view body);

[[noreturn]] void parse_failed(const std::string& what);
[[noreturn]] void check_failed(const char* file, int line);

// How far each piece of a parallel read got.
struct PieceOutcome {
    std::size_t not_json_at = SIZE_MAX;
    std::string not_json;
    bool fails_check = false;
};
// Throws what the read as a whole ends with, in the order described above; returns when every
// element passed.
void settle(const std::vector<PieceOutcome>& pieces, const std::optional<std::string>& broken,
            const char* file, int line);

// The number of pieces a read of `count` elements is split into (`wanted` 0: by the machine).
unsigned piece_count(std::size_t count, unsigned wanted);
// Runs work(begin, end, piece) for `pieces` consecutive ranges of [0, count), each on a thread
// of its own but the first, which runs on the caller's; rethrows the first exception of a piece.
void run_pieces(std::size_t count, unsigned pieces,
                const std::function<void(std::size_t, std::size_t, unsigned)>& work);

template <class F>
constexpr auto key_table() {
    constexpr auto& keys = RecordShape<F>::keys;
    std::array<KeyEntry, keys.size()> table{};
    for (std::size_t i = 0; i < keys.size(); ++i) table[i] = {keys[i].name, keys[i].kind()};
    return table;
}

// Fills the record from a parsed element (every slot present and typed). Long texts are shared
// through `pool` when there is one.
template <class F>
void fill(F& record, const ElementParser& parsed, CompactTextPool* pool) {
    using Shape = RecordShape<F>;
    JsonMirror& mirror = record.*Shape::mirror;
    mirror = JsonMirror();
    mirror.mark_received();
    unsigned index = 0;
    for (const auto& key : Shape::keys) {
        const ParsedSlot& slot = parsed.slot(index);
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<T, std::uint32_t>) {
                    record.*member = static_cast<std::uint32_t>(slot.number);
                } else if constexpr (std::is_same_v<T, std::int32_t>) {
                    record.*member = static_cast<std::int32_t>(slot.number);
                } else if constexpr (std::is_same_v<T, CompactText>) {
                    record.*member = pool ? pool->share(slot.text) : CompactText(slot.text);
                } else {
                    record.*member = slot.flag;
                }
            },
            key.member);
        if (slot.real) mirror.mark_real(index);
        ++index;
    }
    if (!parsed.unknown_text().empty()) mirror.keep_unknown(parsed.unknown_text());
}

}  // namespace detail

// Makes the parsing library's process-wide state now: its choice of the processor's
// implementation is made at the first parse and kept in statics of the library, which exit
// destroys in the reverse order of their making. A program that ends its readers from an exit
// hook calls this before it registers the hook; a state first made by a reader afterwards would
// be destroyed before the hook runs, under a reader still parsing.
void prepare_reading();

// The records of the answer, in array order. A large answer is read in `pieces` parts at once
// (0: as many as suit the machine and the answer's size).
template <class F>
std::vector<F> read_records(std::string_view body, unsigned pieces = 0) {
    using Shape = RecordShape<F>;
    static constexpr auto table = detail::key_table<F>();
    const detail::ArrayElements split = detail::split_array(body);
    const std::vector<std::string_view>& elements = split.elements;
    std::vector<F> records(elements.size());
    const unsigned count = detail::piece_count(elements.size(), pieces);
    std::vector<detail::PieceOutcome> outcomes(count);
    detail::run_pieces(elements.size(), count,
                       [&](std::size_t begin, std::size_t end, unsigned piece) {
                           detail::ElementParser parser(table.data(), table.size());
                           CompactTextPool pool;
                           detail::PieceOutcome& outcome = outcomes[piece];
                           for (std::size_t i = begin; i < end; ++i) {
                               switch (parser.parse(elements[i])) {
                                   case detail::ElementParser::Outcome::NOT_JSON:
                                       outcome.not_json_at = i;
                                       outcome.not_json = parser.error();
                                       return;
                                   case detail::ElementParser::Outcome::FAILS_CHECK:
                                       outcome.fails_check = true;
                                       break;
                                   case detail::ElementParser::Outcome::PASS:
                                       if (outcome.fails_check) break;
                                       detail::fill(records[i], parser, &pool);
                                       if (!Shape::values_pass(records[i]))
                                           outcome.fails_check = true;
                                       break;
                               }
                           }
                       });
    detail::settle(outcomes, split.broken, Shape::check_file, Shape::check_line);
    return records;
}

// Calls `visit` with each record of the answer, in array order, one at a time (the record is
// reused: copy what is kept). Elements are visited until one fails; the read then goes on to
// the end for text that is not JSON, and ends as read_records does. A caller that must not act
// on a partial list (an export) commits only after this returns.
template <class F>
void visit_records(std::string_view body, const std::function<void(const F&)>& visit) {
    using Shape = RecordShape<F>;
    static constexpr auto table = detail::key_table<F>();
    const detail::ArrayElements split = detail::split_array(body);
    detail::ElementParser parser(table.data(), table.size());
    F record;
    bool fails_check = false;
    for (std::string_view element : split.elements) {
        switch (parser.parse(element)) {
            case detail::ElementParser::Outcome::NOT_JSON:
                detail::parse_failed(parser.error());
            case detail::ElementParser::Outcome::FAILS_CHECK:
                fails_check = true;
                break;
            case detail::ElementParser::Outcome::PASS:
                if (fails_check) break;
                detail::fill(record, parser, nullptr);
                if (!Shape::values_pass(record)) {
                    fails_check = true;
                    break;
                }
                visit(record);
                break;
        }
    }
    if (split.broken) detail::parse_failed(*split.broken);
    if (fails_check) detail::check_failed(Shape::check_file, Shape::check_line);
}

}  // namespace kiv::format
