#pragma once
// The classification picker's narrowing of the fetched descriptions: those of one fiscal year
// whose name contains the owner's text, in the service's order.
#include <functional>
#include <list>
#include <string>

#include "format/quorvel/journal_description.hpp"

namespace kiv::gui::journal_description {

std::function<
    std::list<kiv::format::JournalDescription>(std::list<kiv::format::JournalDescription>)>
decoration_classify_fc(unsigned year, std::string name);

}  // namespace kiv::gui::journal_description
