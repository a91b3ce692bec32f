/*
 * Tests small helpers: whole-text pattern checks, hex color text, the financial category names,
 * dates from datetime text, JSON parsing and BatchArgs construction. A failed check throws
 * kiv::assert::Error. Its text starts with the source header path and a line number, and it is
 * also printed to standard output. CoutCapture collects that output so the tests can compare or
 * search it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "assert/assert.hpp"
#include "cout_capture.hpp"
#include "format/batch/batchargs.hpp"
#include "format/financial_category.hpp"
#include "utils/color.hpp"
#include "utils/json.hpp"
#include "utils/pattern.hpp"
#include "utils/translation.hpp"

using namespace std::chrono;

namespace {

using kiv::test::CoutCapture;

}  // namespace

// A check accepts only a match of the whole text, so a trailing space, a 'T' separator, upper-case
// hex digits or a one-digit month all fail. is_number takes any run of digits with no range limit,
// so 4294967296 passes, and it rejects the empty text and a sign.
TEST(Pattern, ChecksMatchTheWholeText) {
    struct Case {
        std::function<bool(std::string)> check;
        const char* name;
        std::string text;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {kiv::utils::is_color, "color", "#505050", true},
        {kiv::utils::is_color, "color", "#0a1b2c", true},
        {kiv::utils::is_color, "color", "#A0B0C0", false},
        {kiv::utils::is_color, "color", "#abc", false},
        {kiv::utils::is_color, "color", "#abcdef0", false},
        {kiv::utils::is_color, "color", "abcdef", false},
        {kiv::utils::is_color, "color", "#abcdeg", false},
        {kiv::utils::is_number, "number", "0", true},
        {kiv::utils::is_number, "number", "4294967296", true},
        {kiv::utils::is_number, "number", "", false},
        {kiv::utils::is_number, "number", "-5", false},
        {kiv::utils::is_number, "number", "5 ", false},
        {kiv::utils::is_year, "year", "2025", true},
        {kiv::utils::is_year, "year", "0000", true},
        {kiv::utils::is_year, "year", "202", false},
        {kiv::utils::is_year, "year", "20250", false},
        {kiv::utils::is_datetime, "datetime", "2025-04-01 00:00:00", true},
        {kiv::utils::is_datetime, "datetime", "2025-04-01", false},
        {kiv::utils::is_datetime, "datetime", "2025-4-01 00:00:00", false},
        {kiv::utils::is_datetime, "datetime", "2025-04-01T00:00:00", false},
        {kiv::utils::is_datetime, "datetime", "2025-04-01 00:00:00 ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.check(c.text), c.accepted) << c.name << " \"" << c.text << "\"";
}

// All four checks must handle 200,000 characters. Changing only the last character to 'x' makes
// each check reach the end of the text before it can reject it.
TEST(Pattern, PastedTextOfAnyLengthIsCheckedWithoutRunningOutOfStack) {
    std::string digits(200000, '7');
    EXPECT_TRUE(kiv::utils::is_number(digits));
    digits.back() = 'x';
    EXPECT_FALSE(kiv::utils::is_number(digits));
    EXPECT_FALSE(kiv::utils::is_year(digits));
    EXPECT_FALSE(kiv::utils::is_color(digits));
    EXPECT_FALSE(kiv::utils::is_datetime(digits));
}

// Each component is written as two lower-case hex digits, so 10 becomes "0a". The loop feeds
// to_hex's output back through is_color, keeping the writer and the checker in step.
TEST(Color, HexTextHasTwoLowerCaseDigitsPerComponent) {
    EXPECT_EQ(kiv::utils::to_hex(80, 80, 80), "#505050");
    EXPECT_EQ(kiv::utils::to_hex(0, 128, 255), "#0080ff");
    EXPECT_EQ(kiv::utils::to_hex(0, 0, 0), "#000000");
    EXPECT_EQ(kiv::utils::to_hex(10, 11, 255), "#0a0bff");
    for (int v : {0, 1, 15, 16, 127, 200, 255})
        EXPECT_TRUE(kiv::utils::is_color(kiv::utils::to_hex(v, 255 - v, v / 2))) << v;
}

// The names are keyed 1 to 5, and keys 0 and 6 are absent.
TEST(FinancialCategory, FiveNamesKeyedOneToFive) {
    const auto names = kiv::format::financial_category_names();
    const std::map<unsigned, std::string> expected = {
        {1, "収益"}, {2, "費用"}, {3, "資産"}, {4, "負債"}, {5, "資本"}};
    EXPECT_EQ(names, expected);
    EXPECT_FALSE(names.contains(0));
    EXPECT_FALSE(names.contains(6));
}

// to_ymd checks only the text's shape and returns the fields as read, so month 13 and April 31
// come back with ok() false. Text without the full "YYYY-MM-DD hh:mm:ss" shape throws, after
// printing a line with the header path and "[CHECK BOOLEAN] FALSE".
TEST(Translation, DateOfADateTimeText) {
    EXPECT_EQ(kiv::utils::to_ymd("2025-04-01 00:00:00"), year{2025} / April / day{1});
    EXPECT_EQ(kiv::utils::to_ymd("2026-03-31 23:59:59"), year{2026} / March / day{31});
    // shape only: an impossible date comes back as it is, not ok()
    EXPECT_FALSE(kiv::utils::to_ymd("2025-13-31 00:00:00").ok());
    EXPECT_FALSE(kiv::utils::to_ymd("2025-04-31 00:00:00").ok());
    for (const char* text : {"2025-04-01", "", "2025/04/01 00:00:00", "2025-04-01T00:00:00"}) {
        CoutCapture capture;
        EXPECT_THROW(kiv::utils::to_ymd(text), kiv::assert::Error) << text;
        EXPECT_NE(capture.out.str().find("(include/utils/translation,"), std::string::npos);
        EXPECT_NE(capture.out.str().find("[CHECK BOOLEAN] FALSE"), std::string::npos);
    }
}

// The reader accepts a leading // comment and a bare scalar such as 42. For bad text, is_json
// answers false and prints nothing. parse_json prints exactly its error line plus a newline and
// throws with the same text.
TEST(Json, ParsesOrReportsTheReadersErrors) {
    EXPECT_EQ(kiv::utils::parse_json("[1, 2]").size(), 2u);
    EXPECT_EQ(kiv::utils::parse_json("// note\n{\"a\": 1}")["a"].asInt(), 1);
    EXPECT_TRUE(kiv::utils::is_json("{}"));
    EXPECT_TRUE(kiv::utils::is_json("42"));
    for (const char* text : {"", "not json", "{\"a\":", "[1,]"}) {
        CoutCapture capture;
        EXPECT_FALSE(kiv::utils::is_json(text)) << text;
        EXPECT_EQ(capture.out.str(), "");
        try {
            kiv::utils::parse_json(text);
            ADD_FAILURE() << "no throw for " << text;
        } catch (const kiv::assert::Error& error) {
            const std::string line = error.what();
            EXPECT_EQ(line.rfind("(include/utils/json,", 0), 0u) << line;
            EXPECT_NE(line.find("):[JSON] PARCE ERROR * Line 1"), std::string::npos) << line;
            EXPECT_EQ(capture.out.str(), line + "\n");
        }
    }
}

TEST(Json, NestingDeeperThanTheReadersLimitIsAFailedCheck) {
    // the reader takes 1,000 levels and throws its own exception beyond them
    const std::string deep = std::string(1001, '[') + std::string(1001, ']');
    const std::string deeper = std::string(5000, '[') + std::string(5000, ']');
    const std::string shallow = std::string(1000, '[') + std::string(1000, ']');
    EXPECT_TRUE(kiv::utils::is_json(shallow));
    for (const std::string& text : {deep, deeper, "{\"a\":" + deep + "}"}) {
        CoutCapture capture;
        EXPECT_FALSE(kiv::utils::is_json(text));
        EXPECT_THROW(kiv::utils::parse_json(text), kiv::assert::Error);
        EXPECT_THROW(kiv::format::BatchArgs{text}, kiv::assert::Error);
        EXPECT_NE(
            capture.out.str().find("(include/format/batch/batchargs,27):[CHECK BOOLEAN] FALSE"),
            std::string::npos);
    }
}

// A default BatchArgs holds the text "{}" and an empty object. Built from a Json::Value, its text
// is the value's styled form, and the first of its fields repeats that text. Built from text, it
// parses that text. Among the three bad inputs, both the line-34 check and the line-27 check must
// be reported.
TEST(BatchArgs, TextAndValueConstructorsCheckTheirInput) {
    kiv::format::BatchArgs empty;
    EXPECT_EQ(empty.text, "{}");
    EXPECT_TRUE(empty.value.isObject());
    EXPECT_TRUE(empty.value.empty());

    Json::Value call;
    call["user"] = "user";
    call["year"] = 2025;
    kiv::format::BatchArgs from_value(call);
    EXPECT_EQ(from_value.text, call.toStyledString());
    EXPECT_EQ(std::get<0>(from_value.fields), from_value.text);
    EXPECT_EQ(from_value.value, call);

    kiv::format::BatchArgs from_text(std::string("{\"user\": \"u\"}"));
    EXPECT_EQ(from_text.value["user"].asString(), "u");

    CoutCapture capture;
    Json::Value numbered;
    numbered["user"] = 7;
    EXPECT_THROW(kiv::format::BatchArgs{numbered}, kiv::assert::Error);
    EXPECT_THROW(kiv::format::BatchArgs{Json::Value(Json::arrayValue)}, kiv::assert::Error);
    EXPECT_THROW(kiv::format::BatchArgs{std::string("no json")}, kiv::assert::Error);
    EXPECT_NE(capture.out.str().find("(include/format/batch/batchargs,34):[CHECK BOOLEAN] FALSE"),
              std::string::npos);
    EXPECT_NE(capture.out.str().find("(include/format/batch/batchargs,27):[CHECK BOOLEAN] FALSE"),
              std::string::npos);
}
