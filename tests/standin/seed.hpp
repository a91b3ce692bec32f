#pragma once
// Generated journal entries for a fiscal year, for benchmarks and large-list tests.
#include <cstdint>

#include "records.hpp"

namespace standin {

constexpr std::uint32_t most_seeded_entries = 100000;

// `count` entries spread over the fiscal year, between that year's account items and cycling
// through its journal descriptions; 400 when the year has no account items or count is too big.
Answer seed_journals(Records& records, int year, std::uint32_t count);

}  // namespace standin
