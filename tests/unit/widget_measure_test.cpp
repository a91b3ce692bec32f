// Width estimates and the geometry derived from them: dialog message box, paging bar,
// table scroll range.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "gui/components/molecules/dialog/dialog_geometry.hpp"
#include "gui/components/molecules/page_navigation/page_number.hpp"
#include "gui/components/molecules/table_scroll_box/table_scroll_geometry.hpp"
#include "gui/text/calc_text_width.hpp"

TEST(CalcTextWidth, CountsHalfSizePerByteCharAndFullSizePerWideChar) {
    struct Case {
        std::string text;
        unsigned size;
        unsigned expected;
    };
    const Case cases[] = {
        {"", 36, 0},
        {"a", 36, 36},   // one byte: 2h
        {"ab", 36, 36},  // the last one-byte character adds nothing beyond the final h
        {"abc", 36, 54},
        {"\xE5\xAE\x9F", 36, 54},  // 実
        {"実行", 36, 90},
        {"a実", 36, 72},
        {"実a", 36, 54},
        {"実行しますか？", 36, 270},
        {"2024年度の無効な仕訳を削除しますか？", 36, 666},
        {"取消", 36, 90},
        {"> abc ", 18, 54},  // a breadcrumb chip
        {"実行", 37, 90},    // odd sizes use the floored half
        {"\x80", 36, 36},    // a stray continuation byte alone is one byte
        // characters that draw nothing count nothing: 30 soft hyphens before "abc", a
        // zero-width joiner inside a name, a name of zero-width characters only
        {"\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD"
         "\u00AD"
         "\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD\u00AD"
         "\u00AD"
         "abc",
         36, 54},
        {"\u5b9f\u200D\u884c", 36, 90},
        {"\u200B\uFEFF\U000E0041", 36, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calc_text_width(c.text, c.size), c.expected) << '"' << c.text << "\" " << c.size;
    }
}

TEST(CalcTextWidth, ReadsTheTextViewsTextAndSize) {
    kiv::gui::Text<std::nullptr_t> view;
    view.text = "実行しますか？";
    view.size = 36;
    EXPECT_EQ(calc_text_width(&view), 270u);
    view.size = 18;
    EXPECT_EQ(calc_text_width(&view), 135u);
}

TEST(DialogGeometry, MessageBoxGrowsByWholeLines) {
    using kiv::gui::dialog::message_box;
    using kiv::gui::dialog::Size;
    const unsigned T = 36;
    const unsigned M = kiv::gui::dialog::message_width(384);
    EXPECT_EQ(M, 288u);
    EXPECT_EQ(kiv::gui::dialog::button_height(T), 48u);
    EXPECT_EQ(message_box(270, T, M), (Size{288, 72}));   // 288 / 288 + 1 = 2 lines
    EXPECT_EQ(message_box(666, T, M), (Size{288, 108}));  // 684 / 288 + 1 = 3 lines
    EXPECT_EQ(message_box(269, T, M), (Size{288, 36}));   // 287: still one line
    EXPECT_EQ(message_box(0, T, M), (Size{288, 36}));
}

namespace pn = kiv::gui::page_navigation;

TEST(PageNumber, ReadsLikeADecimalConversion) {
    struct Case {
        std::string text;
        std::optional<std::int32_t> value;
        std::string_view error;
    };
    const Case cases[] = {
        {"3", 3, {}},
        {"  12", 12, {}},
        {"\t+7", 7, {}},
        {"-1", -1, {}},
        {"0", 0, {}},
        {"3 word", 3, {}},
        {"10abc", 10, {}},
        {"2147483647", 2147483647, {}},
        {"-2147483648", -2147483647 - 1, {}},
        {"abc", std::nullopt, pn::INVALID_ARGUMENT},
        {"", std::nullopt, pn::INVALID_ARGUMENT},
        {"   ", std::nullopt, pn::INVALID_ARGUMENT},
        {"-", std::nullopt, pn::INVALID_ARGUMENT},
        {"+ 3", std::nullopt, pn::INVALID_ARGUMENT},
        {"２", std::nullopt, pn::INVALID_ARGUMENT},  // full-width digit
        {"2147483648", std::nullopt, pn::OUT_OF_RANGE},
        {"-2147483649", std::nullopt, pn::OUT_OF_RANGE},
        {"99999999999999999999999", std::nullopt, pn::OUT_OF_RANGE},
    };
    for (const auto& c : cases) {
        const auto parsed = pn::parse_page_number(c.text);
        EXPECT_EQ(parsed.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(parsed.error, c.error) << '"' << c.text << '"';
    }
}

TEST(PageNumber, OnlyNumbersOneToPageCountNameAPage) {
    const std::uint32_t last = 9;  // ten pages
    EXPECT_EQ(pn::page_index(1, last), 0u);
    EXPECT_EQ(pn::page_index(3, last), 2u);
    EXPECT_EQ(pn::page_index(10, last), 9u);
    EXPECT_EQ(pn::page_index(11, last), std::nullopt);
    EXPECT_EQ(pn::page_index(0, last), std::nullopt);
    EXPECT_EQ(pn::page_index(-1, last), std::nullopt);
    EXPECT_EQ(pn::page_index(1, 0), 0u);
    EXPECT_EQ(pn::page_index(2, 0), std::nullopt);
    // a negative number read as unsigned lies near 2^32: still never a page
    const std::uint32_t huge = std::numeric_limits<std::uint32_t>::max();
    EXPECT_EQ(pn::page_index(-1, huge), std::nullopt);
    EXPECT_EQ(pn::page_index(-1, huge - 1), std::nullopt);
    EXPECT_EQ(pn::page_index(std::numeric_limits<std::int32_t>::min(), huge), std::nullopt);
    EXPECT_EQ(pn::page_index(std::numeric_limits<std::int32_t>::max(), huge),
              std::uint32_t{std::numeric_limits<std::int32_t>::max()} - 1);
}

TEST(PageNumber, BarGeometry) {
    // 22 * 4 / 3 = 29, not 29.33; 100 pages need 3 digits: 3 * 22 / 2 + 22 = 55.
    const auto g = pn::geometry(22, 100, 99);
    EXPECT_EQ(g.height, 29u);
    EXPECT_EQ(g.page_width, 55u);
    EXPECT_EQ(g.nav_width, 5u * 29 + 100 + 55);
    EXPECT_EQ(g.bar_width, g.nav_width + 29);
    EXPECT_EQ(pn::geometry(22, 100, 8).page_width, 33u);  // nine pages: one digit
    EXPECT_EQ(pn::geometry(22, 100, 9).page_width, 44u);  // ten pages: two digits
    EXPECT_EQ(pn::decimal_digits(0), 1u);
    EXPECT_EQ(pn::decimal_digits(4294967295u), 10u);
}

TEST(TableScrollGeometry, ScrollRangeIsSignedAndZeroWhenContentFits) {
    using kiv::gui::table_scroll::geometry;
    // 20 rows of 30 below a header of 40 in a window 400 high: range -240 .. 0.
    auto g = geometry(500, 400, 40, 30, {100, 200}, 20);
    EXPECT_EQ(g.scroll_width, 300u);
    EXPECT_EQ(g.scroll_height, 640u);
    EXPECT_EQ(g.min_x, 0);
    EXPECT_EQ(g.min_y, -240);
    // Columns wider than the window by 150.
    g = geometry(500, 400, 40, 30, {300, 350}, 0);
    EXPECT_EQ(g.min_x, -150);
    EXPECT_EQ(g.scroll_height, 40u);
    EXPECT_EQ(g.min_y, 0);
    // Content as tall as the window does not scroll.
    EXPECT_EQ(geometry(10, 100, 40, 30, {10}, 2).min_y, 0);
    // A content more than 2^31 beyond the window saturates instead of wrapping.
    EXPECT_EQ(kiv::gui::scroll::scroll_minimum(0, 4294967295u), -2147483647 - 1);
}
