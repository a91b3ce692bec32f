/*
 * Tests the text helpers that judge and convert numbers and dates. They cover shape checks for
 * signed integers and year-month-day texts, clamping a moment into a calendar year, turning a date
 * into a midnight datetime and back, and reading texts into 32-bit signed and unsigned values. The
 * last two tests hold the readers and shape checks to 40000-character inputs.
 */
#include "utils/date_number_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono;

TEST(DateNumberText, IntegerAndDateShapes) {
    for (const char* text : {"0", "+0", "-15", "000123", "12345678901234567890"})
        EXPECT_TRUE(kiv::utils::is_integer(text)) << text;
    // Refused: a sign with no digits, two signs, spaces at either end, separators, decimals and
    // full-width digits, so only ASCII digits after at most one sign pass.
    for (const char* text : {"", "+", "-", "+-1", " 1", "1 ", "1,000", "12.5", "１２"})
        EXPECT_FALSE(kiv::utils::is_integer(text)) << text;
    // Only the shape is checked (four digits, dash, two, dash, two), so a month of 13 with a day
    // of 45, or an all-zero date, passes.
    for (const char* text : {"2025-04-01", "2025-13-45", "0000-00-00"})
        EXPECT_TRUE(kiv::utils::is_ymd(text)) << text;
    // The shape must span the whole text: one-digit parts, slashes, a two-digit year or a trailing
    // time are refused.
    for (const char* text : {"2025-4-1", "2025/04/01", "25-04-01", "2025-04-01 00:00:00", ""})
        EXPECT_FALSE(kiv::utils::is_ymd(text)) << text;
}

TEST(DateNumberText, TodayIsClampedIntoTheCalendarYear) {
    struct Case {
        sys_days today;
        year_month_day expected;
    };
    // A today inside 2025 is kept, one after the year becomes December 31 and one before it
    // becomes January 1.
    const Case cases[] = {
        {2025y / June / 15, 2025y / June / 15},
        {2026y / February / 10, 2025y / December / 31},
        {2024y / November / 2, 2025y / January / 1},
        {2025y / February / 10, 2025y / February / 10},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(kiv::utils::today_in_year(2025y, c.today + 23h + 59min) == c.expected)
            << static_cast<int>(year_month_day{c.today}.year());
}

TEST(DateNumberText, DateTimeTexts) {
    EXPECT_EQ(kiv::utils::ymd_to_datetime("2025-04-01"), "2025-04-01 00:00:00");
    // The time is appended without checking the input, so an empty text gives the time part alone.
    EXPECT_EQ(kiv::utils::ymd_to_datetime(""), " 00:00:00");
    EXPECT_EQ(kiv::utils::to_date("2025-04-01 12:34:56"), "2025-04-01");
    // A text not in the full datetime shape comes back unchanged.
    EXPECT_EQ(kiv::utils::to_date("2025-4-1"), "2025-4-1");
}

TEST(DateNumberText, NumbersFitTheRecordWidthOrAreRefused) {
    EXPECT_EQ(kiv::utils::to_int32("+100"), 100);
    EXPECT_EQ(kiv::utils::to_int32("-5"), -5);
    EXPECT_EQ(kiv::utils::to_int32("007"), 7);
    EXPECT_EQ(kiv::utils::to_int32("2147483647"), 2147483647);
    EXPECT_EQ(kiv::utils::to_int32("-2147483648"), INT32_MIN);
    for (const char* text : {"2147483648", "-2147483649", "99999999999", "", "+", "+-1", "1,000"})
        EXPECT_FALSE(kiv::utils::to_int32(text).has_value()) << text;
    EXPECT_EQ(kiv::utils::to_uint32("4294967295"), 4294967295u);
    // A negative text is refused, not wrapped to a large unsigned value.
    for (const char* text : {"4294967296", "-1", "12a", ""})
        EXPECT_FALSE(kiv::utils::to_uint32(text).has_value()) << text;
}

// Every number a form, filter or row reads goes through one reader into the record's width.
TEST(DateNumberText, OneReaderForEveryWidthAndAnyLength) {
    const std::string many_nines(40000, '9');
    // Leading zeros do not count toward the width: 40000 zeros then 1 reads as 1, while 40000
    // nines overflow both widths.
    const std::string padded_one = std::string(40000, '0') + "1";
    struct Case {
        std::string text;
        std::optional<std::int32_t> as_int32;
        std::optional<std::uint32_t> as_uint32;
    };
    const std::vector<Case> cases{
        {"0", 0, 0u},
        {"007", 7, 7u},
        {"+15", 15, 15u},
        {"-15", -15, std::nullopt},
        {"2147483647", 2147483647, 2147483647u},
        {"2147483648", std::nullopt, 2147483648u},
        {"-2147483648", INT32_MIN, std::nullopt},
        {"4294967295", std::nullopt, 4294967295u},
        {"4294967296", std::nullopt, std::nullopt},
        {many_nines, std::nullopt, std::nullopt},
        {"-" + many_nines, std::nullopt, std::nullopt},
        {padded_one, 1, 1u},
        {"", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"++1", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"1 ", std::nullopt, std::nullopt},
        {" 1", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"１２", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Only the first 20 characters go to the failure message, which keeps the 40000-character
        // cases readable.
        EXPECT_EQ(kiv::utils::to_int32(c.text), c.as_int32) << c.text.substr(0, 20);
        EXPECT_EQ(kiv::utils::to_uint32(c.text), c.as_uint32) << c.text.substr(0, 20);
    }
}

// The shape checks walk the text once: a pasted run of tens of thousands of characters is
// judged without recursion.
TEST(DateNumberText, ShapeChecksTakeTextsOfAnyLength) {
    const std::string digits(40000, '7');
    EXPECT_TRUE(kiv::utils::is_integer(digits));
    EXPECT_TRUE(kiv::utils::is_integer("-" + digits));
    EXPECT_FALSE(kiv::utils::is_integer(digits + "x"));
    // A valid date followed by digits is refused, so the date shape must end where the text ends.
    EXPECT_FALSE(kiv::utils::is_ymd(digits));
    EXPECT_FALSE(kiv::utils::is_ymd("2025-04-01" + digits));
}
