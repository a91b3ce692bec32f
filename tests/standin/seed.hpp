#pragma once
// Generated records for a fiscal year, for benchmarks and large-list tests.
#include <cstdint>

#include "records.hpp"

namespace standin {

constexpr std::uint32_t most_seeded_entries = 100000;
constexpr std::uint32_t most_seeded_masters = 100000;
constexpr std::uint32_t longest_seeded_name = 200;

// `count` entries spread over the fiscal year, between that year's account items and cycling
// through its journal descriptions; 400 when the year has no account items or count is too big.
Answer seed_journals(Records& records, int year, std::uint32_t count);

// How many generated master records a year gets, and how long their names are.
struct MasterCounts {
    std::uint32_t account_items = 0;
    std::uint32_t journal_descriptions = 0;
    std::uint32_t name_length = 0;  // characters, all of them multi-byte
};

// Appends generated account items and journal descriptions to the year's lists. Each name is
// `name_length` characters and ends in its number in full-width digits, counted on from the
// records the year already has, so that names stay distinct over repeated calls; account codes
// start above the year's largest code (at 10000 at least). 400, with nothing added, beyond the
// bounds above or when the names are too short for their numbers.
Answer seed_masters(Records& records, int year, const MasterCounts& counts);

}  // namespace standin
