// The fiscal-year selector's options and its choice, without a window.
#include <gtest/gtest.h>

#include <chrono>

#include "assert/assert.hpp"
#include "gui/components/molecules/system/system_year_header_action_component.hpp"
#include "store/store.hpp"

namespace {

using namespace std::chrono;
using Options = SystemYearHeaderActionComponent::Options;

system_clock::time_point utc(int y, unsigned m, unsigned d, int hour, int minute) {
    return sys_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute};
}

}  // namespace

TEST(SystemYearOptions, ThirtyCalendarYearsOfTheUtcDateNewestFirst) {
    struct Case {
        system_clock::time_point now;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        // In February the fiscal year is still the previous one; the list starts with the
        // calendar year all the same.
        {utc(2026, 2, 10, 12, 0), "2026", "1997"},
        // The last minutes of the year in UTC, already 1 January east of UTC.
        {utc(2025, 12, 31, 23, 30), "2025", "1996"},
        {utc(2026, 1, 1, 0, 0), "2026", "1997"},
    };
    for (const Case& c : cases) {
        const Options options = SystemYearHeaderActionComponent::year_options(c.now);
        ASSERT_EQ(options.size(), 30u);
        EXPECT_EQ(options.begin()->first, 0u);
        EXPECT_EQ(options.at(0), c.first);
        EXPECT_EQ(options.at(29), c.last);
        EXPECT_EQ(options.at(1), std::to_string(std::stoi(c.first) - 1));
    }
}

TEST(SystemYearOptions, ChoosingSetsTheYearAndTheRefreshRequestAnUnknownKeyNothing) {
    Store store(utc(2026, 2, 10, 12, 0));
    ASSERT_EQ(store.year, 2025);
    const kiv::gui::MOD mod(nullptr, nullptr, nullptr, &store, nullptr);
    const SystemYearHeaderActionComponent::SelectEvent choose{
        mod, SystemYearHeaderActionComponent::year_options(store.now)};
    EXPECT_THROW(choose(30), kiv::assert::Error);
    EXPECT_EQ(store.year, 2025);
    EXPECT_FALSE(store.refresh);
    // The year already chosen still asks for the rebuild.
    choose(1);
    EXPECT_EQ(store.year, 2025);
    EXPECT_TRUE(store.refresh);
    choose(6);
    EXPECT_EQ(store.year, 2020);
}
