/*
 * Builds named filters over Journal lists, plus a date_to_ymd helper that reads a YYYY-MM-DD text
 * as a day. make pairs a key with a function that copies the passing entries out of its input.
 * by_day turns its text bound into a day once and compares each entry's chosen stamp by day,
 * inclusively.
 */
#include "format/quorvel/journal_filter.hpp"

#include "utils/date_number_text.hpp"
#include "utils/pattern.hpp"
#include "utils/translation.hpp"

namespace kiv::utils {

// Goes through the date-time form so the bound parses the same way as stamps stored on entries.
std::chrono::year_month_day date_to_ymd(std::string text) {
    return to_ymd(ymd_to_datetime(std::move(text)));
}

}  // namespace kiv::utils

namespace kiv::format::journal::filter {

namespace {

// The input is read as const, so passing entries are copied rather than moved.
template <class Keep>
NamedFilter make(std::string key, Keep keep) {
    return {std::move(key), [keep](std::list<Journal> entries) {
                std::list<Journal> kept;
                for (const auto& entry : entries)
                    if (keep(entry)) kept.push_back(entry);
                return kept;
            }};
}

// Gives keys such as "valid:1" or "always_on:0".
std::string flag_text(bool flag) {
    return flag ? "1" : "0";
}

// `pick` chooses the date-time text of the entry; `keep` compares its day with the bound.
template <class Pick, class Keep>
NamedFilter by_day(std::string prefix, std::string text, Pick pick, Keep keep) {
    // The bound is parsed once, when the filter is built, not for each entry.
    const auto bound = kiv::utils::date_to_ymd(text);
    return make(prefix + text, [bound, pick, keep](const Journal& entry) {
        const CompactText& stamp = pick(entry);
        // An entry whose stamp is not a date-time is dropped rather than compared.
        if (!kiv::utils::is_datetime(stamp)) return false;
        return keep(kiv::utils::to_ymd(stamp), bound);
    });
}

const CompactText& date_of(const Journal& entry) {
    return entry.date;
}
const CompactText& updated_at_of(const Journal& entry) {
    return entry.updated_at;
}
bool on_or_after(std::chrono::year_month_day day, std::chrono::year_month_day bound) {
    return day >= bound;
}
bool on_or_before(std::chrono::year_month_day day, std::chrono::year_month_day bound) {
    return day <= bound;
}

}  // namespace

// Inclusive: an entry dated on the bound day is kept.
NamedFilter date_from(std::string text) {
    return by_day("date_from:", std::move(text), date_of, on_or_after);
}
NamedFilter date_to(std::string text) {
    return by_day("date_to:", std::move(text), date_of, on_or_before);
}
// Same day test, applied to updated_at instead of date.
NamedFilter updated_at_from(std::string text) {
    return by_day("updated_at_from:", std::move(text), updated_at_of, on_or_after);
}
NamedFilter updated_at_to(std::string text) {
    return by_day("updated_at_to:", std::move(text), updated_at_of, on_or_before);
}

// Exact match on the debit side only; credit_account_code filters the other side.
NamedFilter debit_account_code(unsigned int code) {
    return make("debit_account_code:" + std::to_string(code),
                [code](const Journal& entry) { return entry.debit_account_code == code; });
}
NamedFilter credit_account_code(unsigned int code) {
    return make("credit_account_code:" + std::to_string(code),
                [code](const Journal& entry) { return entry.credit_account_code == code; });
}

// Substring match on journal_description; an empty text keeps every entry.
NamedFilter description(std::string text) {
    return make("description:" + text, [text](const Journal& entry) {
        return entry.journal_description.find(text) != std::string::npos;
    });
}

// Compares the bool directly, so valid(false) keeps only entries marked not valid.
NamedFilter valid(bool flag) {
    return make("valid:" + flag_text(flag),
                [flag](const Journal& entry) { return entry.valid == flag; });
}
NamedFilter always_on(bool flag) {
    return make("always_on:" + flag_text(flag),
                [flag](const Journal& entry) { return entry.always_on == flag; });
}

}  // namespace kiv::format::journal::filter
