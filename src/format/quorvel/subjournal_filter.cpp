/*
 * Builds named filters over journal entries and reads a numeric code from text. Each filter pairs
 * a key, made from a prefix and the searched text, with a transform that keeps, in order, the
 * entries whose chosen text field contains that text.
 */
#include "format/quorvel/subjournal_filter.hpp"

#include "utils/date_number_text.hpp"
#include "utils/pattern.hpp"

namespace kiv::format::subjournal {

namespace {

// Keeps, in order, copies of the entries whose text field contains the value.
template <class Field>
Transform containing(std::string value, Field field) {
    // The list is taken by value, so matching entries are moved out of the caller's copy instead
    // of being copied. An empty value matches every entry, because find of an empty string returns
    // 0.
    return [value = std::move(value), field](std::list<Journal> entries) {
        std::list<Journal> kept;
        for (auto& entry : entries)
            if ((entry.*field).find(value) != std::string::npos) kept.push_back(std::move(entry));
        return kept;
    };
}

}  // namespace

std::optional<std::uint32_t> read_code(const std::string& text) {
    // Returns nullopt when the text is not a number or to_int32 yields nothing; otherwise the
    // int32 result is cast to uint32.
    if (!kiv::utils::is_number(text)) return std::nullopt;
    const auto value = kiv::utils::to_int32(text);
    if (!value) return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

}  // namespace kiv::format::subjournal

namespace kiv::format::journal::filter {

kiv::format::subjournal::Named description_classify(std::string value) {
    // The key is built before value is moved into the transform below; for example, "abc" gives
    // the key "classify:abc".
    std::string key = "classify:" + value;
    return {std::move(key), kiv::format::subjournal::containing(
                                std::move(value), &Journal::journal_description_classify)};
}

kiv::format::subjournal::Named description_name(std::string value) {
    std::string key = "description_name:" + value;
    return {std::move(key), kiv::format::subjournal::containing(
                                std::move(value), &Journal::journal_description_name)};
}

}  // namespace kiv::format::journal::filter
