#pragma once
// What the subsidiary book narrows its journal entries with: the chosen description's name, the
// classification row of its filter, and how its code rows read their texts.
// The other builders of the journal filter keys are the journal page's; these follow their
// shape: a key naming the field and its value, and a transform that returns copies of the
// entries that pass, in their order.
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <utility>

#include "format/quorvel/journal.hpp"

namespace kiv::format::subjournal {

using Transform = std::function<std::list<Journal>(std::list<Journal>)>;
using Named = std::pair<std::string, Transform>;

// An account code typed into a filter row: digits only, read into signed 32 bits (the width the
// forms send codes in) and handed on unsigned; a value beyond 2147483647 is nothing.
std::optional<std::uint32_t> read_code(const std::string& text);

}  // namespace kiv::format::subjournal

namespace kiv::format::journal::filter {

// "classify:" and the text; keeps the entries whose journal_description_classify contains it
// (bytes, case-sensitive; the empty text keeps every entry).
kiv::format::subjournal::Named description_classify(std::string value);
// "description_name:" and the text; keeps the entries whose journal_description_name contains
// it, so 売上 also keeps the entries of 売上値引.
kiv::format::subjournal::Named description_name(std::string value);

}  // namespace kiv::format::journal::filter
