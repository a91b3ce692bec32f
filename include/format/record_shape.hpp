#pragma once
// What a record of the data service is made of, told once per record type in a
// `RecordShape<F>` next to the record: its keys in the order its check visits them, the member
// each key fills (whose type gives the JSON type the key must hold), where the record's check
// reports from, and the check of the values. The streaming reader of an answer, the checking
// constructor from a Json::Value and the JSON mirror a write sends are all driven by that one
// table.
//
// The record keeps no JSON document of itself: the members the service sent that the record does
// not know are kept as their compact JSON text in its `JsonMirror`, and the document a write
// sends is built from the members, those texts and the keys an editor wrote, only when it is
// sent.
#include <json/value.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "utils/compact_text.hpp"
#include "utils/value_ptr.hpp"

namespace kiv::format {

// The JSON types of the records' keys; in the order of RecordKey::Member's alternatives.
enum class JsonKind { UNSIGNED, INTEGER, STRING, BOOLEAN };

template <class F>
struct RecordKey {
    // u (isUInt) into std::uint32_t, i (isInt) into std::int32_t, s, b
    using Member = std::variant<std::uint32_t F::*, std::int32_t F::*, CompactText F::*, bool F::*>;

    std::string_view name;
    Member member;

    constexpr JsonKind kind() const { return static_cast<JsonKind>(member.index()); }
};

// Specialised next to each record that is read by the table-driven reader:
//   static constexpr std::array<RecordKey<F>, N> keys;
//   static constexpr JsonMirror F::* mirror;           // where the members it keeps go
//   static constexpr const char* check_file; static constexpr int check_line;
//   static bool values_pass(const F& record);           // the checks beyond the JSON types
template <class F>
struct RecordShape;

// What a record sends besides its named members, and what an editor changed.
class JsonMirror {
  public:
    // The value sent for `key`: writing it replaces what the record's member would send. Read
    // what a record sends through json_of: a key only read here is left null, and a null key
    // does not replace the record's value.
    Json::Value& operator[](const char* key) { return edits()[key]; }
    Json::Value& operator[](const std::string& key) { return edits()[key]; }

    // Members of the element the record does not know, as the compact text of a JSON object
    // (empty when there were none).
    void keep_unknown(std::string object_text);
    // Numbers are sent as the service's text gave them: key `index` arrived with a fraction
    // or an exponent (a real number), and integers as read (signed) rather than as built.
    void mark_real(unsigned index) { real_numbers_ |= std::uint32_t{1} << index; }
    // key `index` was handed over as an unsigned JSON value (a document built by hand)
    void mark_unsigned(unsigned index) { unsigned_numbers_ |= std::uint32_t{1} << index; }
    void mark_received() { real_numbers_ |= received_bit; }

    bool is_real(unsigned index) const { return (real_numbers_ >> index) & 1u; }
    bool is_unsigned(unsigned index) const { return (unsigned_numbers_ >> index) & 1u; }
    bool is_received() const { return real_numbers_ & received_bit; }
    // Adds the kept unknown members, then the edited keys, to `object`.
    void add_to(Json::Value& object) const;

  private:
    // Held by a record only when there is something in it: most records read have neither.
    struct Extra {
        std::string unknown;
        Json::Value edits{Json::nullValue};
    };
    // Records have fewer keys than this bit's index, so it is free for the received flag.
    static constexpr std::uint32_t received_bit = std::uint32_t{1} << 31;

    Json::Value& edits();

    value_ptr<Extra> extra_;
    std::uint32_t real_numbers_ = 0;
    std::uint32_t unsigned_numbers_ = 0;
};

// The JSON document of `record` as a write sends it: every key of its table from the members,
// the unknown members it was read with, then the keys an editor wrote.
template <class F>
Json::Value json_of(const F& record) requires requires {
    RecordShape<F>::keys;
}
{
    using Shape = RecordShape<F>;
    static_assert(Shape::keys.size() < 31, "a key's bit would meet the mirror's received bit");
    const JsonMirror& mirror = record.*Shape::mirror;
    Json::Value object(Json::objectValue);
    unsigned index = 0;
    for (const auto& key : Shape::keys) {
        Json::Value& out = object[std::string(key.name)];
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                const T& field = record.*member;
                if constexpr (std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::int32_t>) {
                    if (mirror.is_real(index)) {
                        out = Json::Value(static_cast<double>(field));
                    } else if (mirror.is_unsigned(index)) {
                        out = Json::Value(static_cast<Json::UInt64>(field));
                    } else if (mirror.is_received()) {
                        out = Json::Value(Json::Int64{field});
                    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
                        out = Json::Value(Json::UInt{field});
                    } else {
                        out = Json::Value(Json::Int{field});
                    }
                } else if constexpr (std::is_same_v<T, CompactText>) {
                    out = Json::Value(field.data(), field.data() + field.size());
                } else {
                    out = Json::Value(field);
                }
            },
            key.member);
        ++index;
    }
    mirror.add_to(object);
    return object;
}

// Checks `value` as a record's constructor does (an object, every key present, every key of its
// JSON type, then the values) and fills `record` from it; false when a check fails (the record is
// then partly filled).
template <class F>
bool read_json_record(const Json::Value& value, F& record);

// The same check without a record to fill.
template <class F>
bool json_record_passes(const Json::Value& value) {
    F scratch;
    return read_json_record(value, scratch);
}

namespace detail {

// The compact JSON text of the members of `value` whose names are not in `known`.
std::string unknown_members_text(const Json::Value& value, const std::string_view* known,
                                 std::size_t count);

}  // namespace detail

template <class F>
bool read_json_record(const Json::Value& value, F& record) {
    using Shape = RecordShape<F>;
    if (!value.isObject()) return false;
    for (const auto& key : Shape::keys)
        if (!value.isMember(key.name.data(), key.name.data() + key.name.size())) return false;
    for (const auto& key : Shape::keys) {
        const Json::Value& item = *value.find(key.name.data(), key.name.data() + key.name.size());
        bool typed = false;
        switch (key.kind()) {
            case JsonKind::UNSIGNED:
                typed = item.isUInt();
                break;
            case JsonKind::INTEGER:
                typed = item.isInt();
                break;
            case JsonKind::STRING:
                typed = item.isString();
                break;
            case JsonKind::BOOLEAN:
                typed = item.isBool();
                break;
        }
        if (!typed) return false;
    }
    JsonMirror& mirror = record.*Shape::mirror;
    mirror = JsonMirror();
    mirror.mark_received();
    unsigned index = 0;
    std::string_view names[Shape::keys.size()];
    for (const auto& key : Shape::keys) {
        names[index] = key.name;
        const Json::Value& item = *value.find(key.name.data(), key.name.data() + key.name.size());
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<T, std::uint32_t>) {
                    record.*member = item.asUInt();
                } else if constexpr (std::is_same_v<T, std::int32_t>) {
                    record.*member = item.asInt();
                } else if constexpr (std::is_same_v<T, CompactText>) {
                    record.*member = CompactText(item.asString());
                } else {
                    record.*member = item.asBool();
                }
                if constexpr (!std::is_same_v<T, CompactText> && !std::is_same_v<T, bool>) {
                    if (item.type() == Json::realValue) mirror.mark_real(index);
                    if (item.type() == Json::uintValue) mirror.mark_unsigned(index);
                }
            },
            key.member);
        ++index;
    }
    if (value.size() > Shape::keys.size())
        mirror.keep_unknown(detail::unknown_members_text(value, names, Shape::keys.size()));
    return Shape::values_pass(record);
}

}  // namespace kiv::format
