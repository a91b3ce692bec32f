#pragma once
// Named filters over journal descriptions: a key naming the field and its value ("name:交通"),
// and a transform that keeps the records passing, in their order. The tables keep the active
// ones by key; the classification picker narrows its list with the year and name builders.
#include <functional>
#include <list>
#include <string>
#include <utility>

#include "format/quorvel/journal_description.hpp"

namespace kiv::format::journal_description::filter {

using Transform = std::function<std::list<JournalDescription>(std::list<JournalDescription>)>;
using Named = std::pair<std::string, Transform>;

// "year:" and the year in decimal; keeps the records of exactly that year.
Named year(unsigned int value);
// "name:" and the text; keeps the records whose name contains the text (bytes, case-sensitive;
// the empty text keeps every record).
Named name(std::string value);
// "classify:" and the text; the same substring test on the classification.
Named classify(std::string value);
// "color:" and the text; keeps the records of exactly that colour.
Named color(std::string value);

}  // namespace kiv::format::journal_description::filter
