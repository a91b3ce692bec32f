/*
 * Composes two format filters into the classification filter. The year filter's function runs
 * first and its result goes through the name filter, so the list is narrowed by fiscal year and
 * then by name.
 */
#include "gui/components/organisms/journal_description/decoration_classify.hpp"

#include "format/quorvel/journal_description_filter.hpp"

namespace kiv::gui::journal_description {

std::function<
    std::list<kiv::format::JournalDescription>(std::list<kiv::format::JournalDescription>)>
decoration_classify_fc(unsigned year, std::string name) {
    namespace filter = kiv::format::journal_description::filter;
    auto deco_year_fc = filter::year(year).second;
    auto deco_name_fc = filter::name(std::move(name)).second;
    return [deco_year_fc, deco_name_fc](std::list<kiv::format::JournalDescription> descriptions) {
        return deco_name_fc(deco_year_fc(std::move(descriptions)));
    };
}

}  // namespace kiv::gui::journal_description
