/*
 * Builds named filters over JournalDescription lists. Each pairs a key like "year:2024" with a
 * function that moves the passing records out of its by-value input, in order.
 */
#include "format/quorvel/journal_description_filter.hpp"

namespace kiv::format::journal_description::filter {

namespace {

template <class Pass>
Transform keep_if(Pass pass) {
    return [pass](std::list<JournalDescription> records) {
        std::list<JournalDescription> kept;
        for (auto& record : records)
            if (pass(record)) kept.push_back(std::move(record));
        return kept;
    };
}

}  // namespace

Named year(unsigned int value) {
    return {"year:" + std::to_string(value),
            keep_if([value](const JournalDescription& d) { return d.year == value; })};
}

// name and classify match by substring, so an empty value keeps every record.
Named name(std::string value) {
    return {"name:" + value, keep_if([value](const JournalDescription& d) {
                return d.name.find(value) != std::string::npos;
            })};
}

Named classify(std::string value) {
    return {"classify:" + value, keep_if([value](const JournalDescription& d) {
                return d.classify.find(value) != std::string::npos;
            })};
}

// color needs an exact match, unlike the substring filters.
Named color(std::string value) {
    return {"color:" + value,
            keep_if([value](const JournalDescription& d) { return d.color == value; })};
}

}  // namespace kiv::format::journal_description::filter
