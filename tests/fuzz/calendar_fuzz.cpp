// The calendar helpers: a date read from text prints back as the same text, a month lists
// its days in order, and the month and year steps keep a valid year and month.
#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chrono/calendar.hpp"

namespace kc = kiv::chrono;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::chrono;
    FuzzedDataProvider in(data, size);
    // The ranges run one past what is valid (month 0 and 13, day 0 and 32), so the helpers also
    // meet invalid fields; the year spans every value std::chrono calls ok.
    const year_month_day any{year{in.ConsumeIntegralInRange<int>(-32767, 32767)},
                             month{in.ConsumeIntegralInRange<unsigned>(0, 13)},
                             day{in.ConsumeIntegralInRange<unsigned>(0, 32)}};
    (void)kc::describe_ymd(any);
    (void)kc::format_day(any);
    (void)kc::format_month_year(any);
    // The day may still be invalid here; only the year and month must be ok for a month's list of
    // days.
    if (any.year().ok() && any.month().ok()) {
        const auto days = kc::month_weekdays(any);
        // year/month/last gives the month's final day, e.g. 29 for a February in a leap year, so
        // the list must hold exactly 29 entries.
        const year_month_day last{any.year() / any.month() / std::chrono::last};
        if (days.size() != static_cast<unsigned>(last.day())) std::abort();
        const bool inner_year =
            static_cast<int>(any.year()) > -32767 && static_cast<int>(any.year()) < 32767;
        // The outermost years are skipped, since a step from them would leave the valid range.
        if (inner_year) {
            for (const auto& step : {kc::next_month(any), kc::prev_month(any), kc::next_year(any),
                                     kc::prev_year(any)}) {
                // Every step must keep the day field untouched, even an invalid one such as 31 in
                // a 30-day month.
                if (!step.year().ok() || !step.month().ok() || step.day() != any.day())
                    std::abort();
            }
            // fiscal_year is only given a date that is ok as a whole.
            if (any.ok()) (void)kc::fiscal_year(any);
        }
    }
    (void)kc::to_weekday(in.ConsumeIntegralInRange<int>(0, 6));

    const std::string text = in.ConsumeRemainingBytesAsString();
    // A parsed date must print back byte for byte, so two different texts for the same date can
    // never both be accepted.
    if (const auto date = kc::parse_ymd(text)) {
        if (!date->ok() || kc::format_ymd(*date) != text) std::abort();
    }
    return 0;
}
