#include "format/quorvel/journal_reader.hpp"

#include <json/reader.h>
#include <simdjson.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "assert/assert.hpp"
#include "utils/json.hpp"
#include "utils/pattern.hpp"

namespace {

namespace dom = simdjson::dom;

enum class Kind { UNSIGNED, INTEGER, STRING, BOOLEAN };

struct Key {
    std::string_view name;
    Kind kind;
};

// The record's keys, in the order its check visits them.
constexpr std::array<Key, 17> keys = {{
    {"id", Kind::UNSIGNED},
    {"date", Kind::STRING},
    {"debit_account_code", Kind::UNSIGNED},
    {"debit_account_name", Kind::STRING},
    {"debit_account_category", Kind::UNSIGNED},
    {"debit_money", Kind::INTEGER},
    {"credit_account_code", Kind::UNSIGNED},
    {"credit_account_name", Kind::STRING},
    {"credit_account_category", Kind::UNSIGNED},
    {"credit_money", Kind::INTEGER},
    {"journal_description_id", Kind::UNSIGNED},
    {"journal_description_name", Kind::STRING},
    {"journal_description_classify", Kind::STRING},
    {"journal_description", Kind::STRING},
    {"valid", Kind::BOOLEAN},
    {"always_on", Kind::BOOLEAN},
    {"updated_at", Kind::STRING},
}};

int slot_of(std::string_view name) {
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].name == name) return static_cast<int>(i);
    return -1;
}

// What one key of the element held (the last occurrence counts, as in a JSON document).
struct Slot {
    bool present = false;
    bool typed = false;  // of the key's JSON type, with a value in its range
    std::int64_t number = 0;
    bool flag = false;
    std::string_view text;
};

// The numbers the record's reader accepts: an integer, or a number with no fraction, within
// the range of the field's width.
bool read_number(const dom::element& value, Kind kind, std::int64_t& out) {
    const std::int64_t low = kind == Kind::UNSIGNED ? 0 : std::numeric_limits<std::int32_t>::min();
    const std::int64_t high = kind == Kind::UNSIGNED ? std::numeric_limits<std::uint32_t>::max()
                                                     : std::numeric_limits<std::int32_t>::max();
    switch (value.type()) {
        case dom::element_type::INT64:
            out = value.get_int64().value_unsafe();
            break;
        case dom::element_type::DOUBLE: {
            const double real = value.get_double().value_unsafe();
            if (!(real >= static_cast<double>(low) && real <= static_cast<double>(high)) ||
                std::trunc(real) != real)
                return false;
            out = static_cast<std::int64_t>(real);
            break;
        }
        default:  // UINT64 lies above every 32-bit range; other types are no number
            return false;
    }
    return out >= low && out <= high;
}

[[noreturn]] void record_check_failed() {
    // the record's own assertion, as Journal(Json::Value) reports it
    kiv::assert::check_boolean(false, "include/format/quorvel/journal", 84);
    throw std::logic_error("unreachable");
}

[[noreturn]] void parse_failed(const std::string& what) {
    kiv::assert::fail(
        kiv::assert::with_location("include/utils/json", 0, "[JSON] PARCE ERROR " + what));
}

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Splits a JSON array text into its element texts; checks the array's own punctuation and
// leaves each element's syntax to the element parser.
class ArrayScanner {
  public:
    explicit ArrayScanner(std::string_view text) : text_(text) {}

    // false when the text does not start with an array
    bool open() {
        skip_space();
        if (at_ >= text_.size() || text_[at_] != '[') return false;
        ++at_;
        skip_space();
        if (at_ < text_.size() && text_[at_] == ']') {
            ++at_;
            closed_ = true;
        }
        return true;
    }

    // the next element, or false after the closing bracket
    bool next(std::string_view& element) {
        if (closed_) return false;
        skip_space();
        const std::size_t start = at_;
        skip_value();
        element = text_.substr(start, at_ - start);
        if (element.empty()) parse_failed("empty array element");
        skip_space();
        if (at_ >= text_.size()) parse_failed("unterminated array");
        if (text_[at_] == ']') {
            closed_ = true;
        } else if (text_[at_] != ',') {
            parse_failed("missing ',' or ']' in array");
        }
        ++at_;
        return true;
    }

  private:
    void skip_space() {
        while (at_ < text_.size() && is_space(text_[at_])) ++at_;
    }
    void skip_string() {
        ++at_;  // opening quote
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '\\') {
                ++at_;
            } else if (c == '"') {
                return;
            }
        }
        parse_failed("unterminated string");
    }
    void skip_value() {
        if (at_ >= text_.size()) return;
        const char first = text_[at_];
        if (first == '"') {
            skip_string();
            return;
        }
        if (first == '{' || first == '[') {
            int depth = 0;
            while (at_ < text_.size()) {
                const char c = text_[at_];
                if (c == '"') {
                    skip_string();
                    continue;
                }
                ++at_;
                if (c == '{' || c == '[') ++depth;
                if (c == '}' || c == ']') {
                    if (--depth == 0) return;
                }
            }
            parse_failed("unterminated element");
        }
        while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != ']' &&
               !is_space(text_[at_]))
            ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool closed_ = false;
};

}  // namespace

namespace kiv::format {

namespace {

// Parses one element at a time: its buffers stay the size of one entry.
class ElementReader {
  public:
    // Fills `view` when the element passes the record's checks; false when it does not. Text
    // that is not JSON fails "[JSON] PARCE ERROR ".
    bool read(std::string_view element, JournalView& view) {
        padded_.assign(element);
        padded_.append(simdjson::SIMDJSON_PADDING, ' ');
        dom::element document;
        const simdjson::error_code error =
            parser_.parse(padded_.data(), element.size(), false).get(document);
        if (error != simdjson::SUCCESS) parse_failed(simdjson::error_message(error));
        if (!document.is_object()) return false;

        std::array<Slot, keys.size()> slots{};
        for (const dom::key_value_pair field : dom::object(document)) {
            const int index = slot_of(field.key);
            if (index < 0) continue;  // another key: kept in the record's value
            const dom::element& value = field.value;
            Slot& slot = slots[static_cast<std::size_t>(index)];
            slot = Slot{};
            slot.present = true;
            switch (keys[static_cast<std::size_t>(index)].kind) {
                case Kind::UNSIGNED:
                case Kind::INTEGER:
                    slot.typed =
                        read_number(value, keys[static_cast<std::size_t>(index)].kind, slot.number);
                    break;
                case Kind::STRING:
                    slot.typed = value.is_string();
                    if (slot.typed) slot.text = value.get_string().value_unsafe();
                    break;
                case Kind::BOOLEAN:
                    slot.typed = value.is_bool();
                    if (slot.typed) slot.flag = value.get_bool().value_unsafe();
                    break;
            }
        }
        for (const Slot& slot : slots)
            if (!slot.present) return false;
        for (const Slot& slot : slots)
            if (!slot.typed) return false;
        if (!kiv::utils::is_datetime(std::string(slots[1].text))) return false;

        view.id = static_cast<std::uint32_t>(slots[0].number);
        view.date = slots[1].text;
        view.debit_account_code = static_cast<std::uint32_t>(slots[2].number);
        view.debit_account_name = slots[3].text;
        view.debit_account_category = static_cast<std::uint32_t>(slots[4].number);
        view.debit_money = static_cast<std::int32_t>(slots[5].number);
        view.credit_account_code = static_cast<std::uint32_t>(slots[6].number);
        view.credit_account_name = slots[7].text;
        view.credit_account_category = static_cast<std::uint32_t>(slots[8].number);
        view.credit_money = static_cast<std::int32_t>(slots[9].number);
        view.journal_description_id = static_cast<std::uint32_t>(slots[10].number);
        view.journal_description_name = slots[11].text;
        view.journal_description_classify = slots[12].text;
        view.journal_description = slots[13].text;
        view.valid = slots[14].flag;
        view.always_on = slots[15].flag;
        view.updated_at = slots[16].text;
        view.element = element;
        return true;
    }

  private:
    dom::parser parser_;
    std::string padded_;
};

}  // namespace

void read_journal_array(std::string_view body,
                        const std::function<void(const JournalView&)>& visit) {
    ArrayScanner checker(body);
    if (!checker.open()) {
        // not an array: the whole-document reader tells "not JSON" from "not an array"
        kiv::utils::parse_json(std::string(body));
        throw std::runtime_error("[JSON] BODY IS NOT AN ARRAY");
    }
    // First the whole answer, as a document reader sees all of its text before any record is
    // made: text that is not JSON anywhere wins over a record that fails its check, and nothing
    // is visited unless every record passes.
    ElementReader reader;
    JournalView view;
    std::string_view element;
    bool all_pass = true;
    while (checker.next(element)) all_pass = reader.read(element, view) && all_pass;
    if (!all_pass) record_check_failed();

    ArrayScanner elements(body);
    elements.open();
    while (elements.next(element)) {
        reader.read(element, view);
        visit(view);
    }
}

std::list<Journal> read_journal_list(std::string_view body) {
    std::list<Journal> records;
    // the same lenient reader as every other answer, made once for the whole list
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowComments"] = true;
    builder["allowTrailingCommas"] = false;
    builder["strictRoot"] = false;
    builder["failIfExtra"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    read_journal_array(body, [&records, &reader](const JournalView& view) {
        Json::Value element;
        std::string errors;
        if (!reader->parse(view.element.data(), view.element.data() + view.element.size(), &element,
                           &errors))
            parse_failed(errors);
        records.push_back(Journal(
            Journal::Fields{view.id, std::string(view.date), view.debit_account_code,
                            std::string(view.debit_account_name), view.debit_account_category,
                            view.debit_money, view.credit_account_code,
                            std::string(view.credit_account_name), view.credit_account_category,
                            view.credit_money, view.journal_description_id,
                            std::string(view.journal_description_name),
                            std::string(view.journal_description_classify),
                            std::string(view.journal_description), view.valid, view.always_on,
                            std::string(view.updated_at)},
            std::move(element)));
    });
    return records;
}

std::list<Journal> records_from_body(std::string_view body, std::type_identity<Journal>) {
    return read_journal_list(body);
}

}  // namespace kiv::format
