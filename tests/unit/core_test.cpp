/*
 * Unit tests for the core pieces: the located reports of the assert checks, the Store's fiscal
 * year, defaults, reset and bounded message log, the Timer shared by its copies, calendar
 * formatting and parsing, the fixed SystemMessage codes, the shape of UUID text, and the theme's
 * values. A failed check prints its located report to std::cout before it throws, so tests that
 * expect a failure wrap it in a CoutCapture; the capture keeps the log quiet and lets the test
 * compare the printed line with what() of the exception. Each test builds its own Store or Timer.
 * The calendar test sets the TZ variable and clears it again before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "assert/assert.hpp"
#include "chrono/calendar.hpp"
#include "chrono/timer.hpp"
#include "cout_capture.hpp"
#include "gui/theme.hpp"
#include "store/store.hpp"
#include "utils/uuid.hpp"

using namespace std::chrono;

namespace {

using kiv::test::CoutCapture;

// Builds a UTC instant from a civil date plus whole hours, so a fiscal-year case names its exact
// side of midnight: utc(2026, 3, 31, 23) is 23:00 UTC on 31 March.
sys_time<seconds> utc(int y, unsigned m, unsigned d, int h = 0) {
    return sys_days{year{y} / month{m} / day{d}} + hours{h};
}

}  // namespace

TEST(Assert, FailedChecksReportOneLocatedLineAndThrowIt) {
    struct Case {
        std::function<void()> check;
        std::string tagged;
    };
    std::map<std::string, int> map{{"a", 1}};
    // The cases differ only in the message: an empty message keeps its separator, while an omitted
    // one drops it. So "[CHECK BOOLEAN] FALSE: " and "[CHECK BOOLEAN] FALSE" are distinct reports,
    // as are "[CONTAINS] KEY NOT FOUND " and "[CONTAINS] KEY NOT FOUND".
    const std::vector<Case> cases = {
        {[] { kiv::assert::check_boolean(false, "src/x.cpp", 7, "[DOM] DISPATCH ALREADY EXIST"); },
         "[CHECK BOOLEAN] FALSE: [DOM] DISPATCH ALREADY EXIST"},
        {[] { kiv::assert::check_boolean(false, "src/x.cpp", 7, ""); }, "[CHECK BOOLEAN] FALSE: "},
        {[] { kiv::assert::check_boolean(false, "src/x.cpp", 7); }, "[CHECK BOOLEAN] FALSE"},
        {[] { kiv::assert::check_pointer(nullptr, "src/x.cpp", 7, "engine"); },
         "[CHECK POINTER] NULL POINTER: engine"},
        {[] { kiv::assert::check_pointer(nullptr, "src/x.cpp", 7); },
         "[CHECK POINTER] NULL POINTER"},
        {[&] { kiv::assert::check_contains(map, std::string("b"), "src/x.cpp", 7, ""); },
         "[CONTAINS] KEY NOT FOUND "},
        {[&] { kiv::assert::check_contains(map, std::string("b"), "src/x.cpp", 7); },
         "[CONTAINS] KEY NOT FOUND"},
    };
    for (const auto& c : cases) {
        CoutCapture capture;
        try {
            c.check();
            // FAIL() ends the test body, so a check that does not throw stops the loop at that
            // case.
            FAIL() << "no throw for " << c.tagged;
        } catch (const kiv::assert::Error& e) {
            // Each report is the location "(file,line):" followed by the tagged text; the same
            // text is what() and, with a newline added, the one line on std::cout.
            const std::string line = "(src/x.cpp,7):" + c.tagged;
            EXPECT_EQ(e.what(), line);
            EXPECT_EQ(capture.out.str(), line + "\n");
        }
    }
}

TEST(Assert, PassingChecksAreSilentAndCallSiteFormsCarryTheirLine) {
    CoutCapture capture;
    std::map<unsigned, std::string> map{{3u, "x"}};
    // These calls pass no file or line; they take the location of their call site, as the failing
    // call below shows.
    kiv::assert::check_boolean(true, "m");
    kiv::assert::check_pointer(&map);
    kiv::assert::check_contains(map, 3u, "m");
    EXPECT_TRUE(kiv::assert::throw_unless(true, "r"));
    EXPECT_EQ(capture.out.str(), "");
    // __LINE__ + 2 is the line of the failing check_boolean call two lines down. The search covers
    // only ",<line>):", so the file part of the report is left free.
    const int line = __LINE__ + 2;
    try {
        kiv::assert::check_boolean(false, "msg");
    } catch (const kiv::assert::Error& e) {
        EXPECT_NE(
            std::string(e.what()).find("," + std::to_string(line) + "):[CHECK BOOLEAN] FALSE: msg"),
            std::string::npos);
    }
}

// The cases straddle 00:00 UTC on 1 April: 23:00 on 31 March 2026 gives fiscal year 2025, and
// 00:00 on 1 April gives 2026. January still belongs to the year that began the April before.
TEST(Store, FiscalYearFollowsTheUtcDateAtTheMarchAprilBoundary) {
    struct Case {
        sys_time<seconds> at;
        int year;
    } cases[] = {
        {utc(2026, 3, 31, 23), 2025},
        {utc(2026, 4, 1, 0), 2026},
        {utc(2026, 1, 1), 2025},
        {utc(2026, 12, 31, 23), 2026},
        // 08:00 on 1 April in a zone nine hours ahead is still 31 March in UTC
        {utc(2026, 3, 31, 23), 2025},
    };
    for (const auto& c : cases) {
        Store store(c.at);
        EXPECT_EQ(store.year.load(), c.year);
    }
}

TEST(Store, StartsWithItsDefaults) {
    Store store;
    EXPECT_TRUE(store.running);
    EXPECT_EQ(store.page, kiv::gui::page::NONE);
    EXPECT_EQ(store.user, "user");
    EXPECT_TRUE(store.locked);
    EXPECT_EQ(store.batch_status, 1);
    EXPECT_EQ(store.open_selects, (std::map<std::string, std::string>{{"share", ""}}));
    // versions holds eight resource revisions, and each starts as an empty string.
    EXPECT_EQ(store.versions.size(), 8u);
    for (const auto& [name, revision] : store.versions) EXPECT_EQ(revision, "") << name;
}

TEST(Store, ResetClearsRevisionsWindowsSelectionAndRefreshOnly) {
    // Every field is changed first, so the checks after reset() separate what reset clears from
    // what it keeps.
    Store store;
    store.page = kiv::gui::page::JOURNAL;
    store.locked = false;
    store.push_message(SystemMessage("Now IO Busy"));
    store.set_batch(3, "running");
    store.windows = {{"w1", true}, {"w2", false}};
    store.set_version("journals", std::string(kiv::Uuid()));
    // Erasing "bulk_update" before reset() shows that reset brings back the full set of eight
    // entries, not just empties the ones present.
    store.versions.erase("bulk_update");
    store.journal_closed_id = 9;
    store.refresh = true;
    store.year = 2020;

    store.reset();

    for (const char* name : Store::resource_names) EXPECT_EQ(store.version(name), "") << name;
    EXPECT_EQ(store.versions.size(), 8u);
    // Windows keep their keys, but every flag becomes false.
    EXPECT_EQ(store.windows, (std::map<std::string, bool>{{"w1", false}, {"w2", false}}));
    EXPECT_EQ(store.journal_closed_id.load(), 0u);
    EXPECT_FALSE(store.refresh);
    EXPECT_EQ(store.page, kiv::gui::page::JOURNAL);
    EXPECT_FALSE(store.locked);
    // alert is never set directly here; the test expects it true after reset, alongside the one
    // kept message.
    EXPECT_TRUE(store.alert);
    EXPECT_EQ(store.message_count(), 1u);
    EXPECT_EQ(store.get_batch_status(), 3);
    EXPECT_EQ(store.year.load(), 2020);
}

TEST(Store, KeepsTheNewestMessagesUpToItsLimitAndNumbersEveryPush) {
    constexpr std::size_t limit = 4;
    const auto texts = [](const std::vector<SystemMessage>& messages) {
        std::vector<std::string> out;
        for (const auto& m : messages) out.push_back(m.text);
        return out;
    };
    // first is the number a reader asks to read from, and oldest is the number of the oldest
    // message still kept.
    struct Case {
        int pushed;
        std::uint64_t first;
        std::uint64_t oldest;
        std::vector<std::string> from;
    };
    // Trace: seven pushes numbered 0 to 6 with a limit of 4 drop m0 to m2, so oldest is 3. Asking
    // from 2 still returns m3 to m6, and asking from 7 or 9 returns nothing.
    const std::vector<Case> cases = {
        {2, 0, 0, {"m0", "m1"}},
        {2, 1, 0, {"m1"}},
        {2, 2, 0, {}},
        {4, 0, 0, {"m0", "m1", "m2", "m3"}},
        // a reader behind the drop gets what is kept; the number tells it what went
        {7, 0, 3, {"m3", "m4", "m5", "m6"}},
        {7, 2, 3, {"m3", "m4", "m5", "m6"}},
        {7, 5, 3, {"m5", "m6"}},
        {7, 7, 3, {}},
        {7, 9, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pushed) + " pushed, from " + std::to_string(c.first));
        Store store(system_clock::now(), limit);
        for (int i = 0; i < c.pushed; ++i)
            store.push_message(SystemMessage("m" + std::to_string(i)));
        const Store::MessagesFrom from = store.messages_from(c.first);
        EXPECT_EQ(from.oldest, c.oldest);
        EXPECT_EQ(texts(from.messages), c.from);
        const auto kept = std::min(static_cast<std::size_t>(c.pushed), limit);
        EXPECT_EQ(store.message_count(), kept);
        const auto snapshot = texts(store.messages_snapshot());
        ASSERT_EQ(snapshot.size(), kept);
        // The snapshot holds the last kept pushes, oldest first: for 7 pushed, its front is m3 and
        // its back is m6.
        EXPECT_EQ(snapshot.front(), "m" + std::to_string(c.pushed - static_cast<int>(kept)));
        EXPECT_EQ(snapshot.back(), "m" + std::to_string(c.pushed - 1));
    }
}

TEST(Timer, ElapsedSuspendAndResumeAreSharedByCopies) {
    Timer timer;
    // A copy shares its clock with the original, so suspending the copy makes the original read 0
    // and stay 0 while suspended.
    Timer copy = timer;
    std::this_thread::sleep_for(milliseconds(20));
    EXPECT_GE(timer.elapsed(), 20);
    copy.suspend();
    EXPECT_EQ(timer.elapsed(), 0);
    std::this_thread::sleep_for(milliseconds(20));
    EXPECT_EQ(timer.elapsed(), 0);
    timer.resume();
    // counts from the suspend, not from the resume
    EXPECT_GE(copy.elapsed(), 20);
}

TEST(Timer, SecondResumeFails) {
    Timer timer;
    timer.suspend();
    timer.resume();
    // The capture opens only around the second resume, where the failed check prints its report
    // before it throws.
    CoutCapture capture;
    try {
        timer.resume();
        FAIL();
    } catch (const kiv::assert::Error& e) {
        const std::string what = e.what();
        EXPECT_TRUE(what.ends_with("):[TIME] RESUME FAIL")) << what;
    }
    // The failed resume leaves the timer running.
    EXPECT_TRUE(timer.running());
}

TEST(Calendar, FormatsLocalTimesAndDates) {
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    // 09:05:07 on 3 April 2026 in Tokyo
    const auto at = sys_days{2026y / April / 3} + hours{0} + minutes{5} + seconds{7};
    // Tokyo is UTC+9 with no daylight saving, so 00:05:07 UTC formats as 09:05:07 local time on
    // the same day.
    EXPECT_EQ(kiv::chrono::format_local(at, "%Y%m%d"), "20260403");
    EXPECT_EQ(kiv::chrono::format_local(at, "%Y/%m/%d %H:%M:%S"), "2026/04/03 09:05:07");
    const year_month_day d = 2026y / April / 3;
    EXPECT_EQ(kiv::chrono::format_ymd(d), "2026-04-03");
    EXPECT_EQ(kiv::chrono::format_day(d), "03");
    EXPECT_EQ(kiv::chrono::format_month_year(d), "04/26");
    // 29 February parses only in leap years: 2024 and 2000, which is divisible by 400, pass, while
    // 1900 and 2100 fail. Month 13, a one-digit month, missing dashes, a letter and empty input
    // also give no value.
    EXPECT_EQ(kiv::chrono::parse_ymd("2024-02-29"), std::optional(year_month_day{2024y / 2 / 29}));
    EXPECT_EQ(kiv::chrono::parse_ymd("2000-02-29"), std::optional(year_month_day{2000y / 2 / 29}));
    for (const char* bad : {"2023-02-29", "1900-02-29", "2100-02-29", "2024-13-01", "2024-1-01",
                            "20240101", "2024-0a-01", ""})
        EXPECT_FALSE(kiv::chrono::parse_ymd(bad)) << bad;
    // Clearing TZ and calling tzset again keeps the Tokyo zone from reaching tests that run after
    // this one.
    unsetenv("TZ");
    tzset();
}

TEST(SystemMessage, CarriesFixedCodesAndShowsItsTime) {
    SystemMessage message("Now IO Busy");
    EXPECT_EQ(message.level, 5);
    EXPECT_EQ(message.kind, 1);
    EXPECT_EQ(message.status_index, 1);
    EXPECT_EQ(message.batch_code, 17);
    SystemMessage copy = message;
    EXPECT_EQ(copy.display_text(), message.display_text());
    // display_text puts the stamp's datetime in brackets directly before the text, with no space
    // between them.
    EXPECT_EQ(message.display_text(), "[" + message.stamp.datetime() + "]Now IO Busy");
}

TEST(Uuid, Version4LowerCaseAndDistinctAcrossThreads) {
    constexpr int per_thread = 500;
    // Four threads make 500 UUIDs each into their own vector, so nothing is shared until the
    // threads are joined.
    std::vector<std::vector<std::string>> made(4);
    std::vector<std::thread> threads;
    for (auto& out : made)
        threads.emplace_back([&out] {
            for (int i = 0; i < per_thread; ++i) out.push_back(kiv::Uuid());
        });
    for (auto& t : threads) t.join();
    std::set<std::string> all;
    for (const auto& out : made)
        for (const auto& text : out) {
            ASSERT_EQ(text.size(), 36u);
            for (int at : {8, 13, 18, 23}) EXPECT_EQ(text[at], '-');
            // Position 14 is the version digit. Position 19 is the variant digit, which must be 8,
            // 9, a or b.
            EXPECT_EQ(text[14], '4');
            EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
            EXPECT_TRUE(
                std::none_of(text.begin(), text.end(), [](char c) { return std::isupper(c); }));
            all.insert(text);
        }
    // The set reaches 2000 only if no UUID repeats within a thread or across threads.
    EXPECT_EQ(all.size(), 4u * per_thread);
}

TEST(Theme, DerivedValuesTruncate) {
    kiv::gui::ClassicTheme a, b;
    // Two default themes compare equal. The sizes below are checked as exact whole numbers.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.font_sizes.size(), 7u);
    EXPECT_EQ(a.operation_w, 512u);
    EXPECT_EQ(a.picker_w, 384u);
    EXPECT_EQ(a.picker_h, 288u);
    EXPECT_EQ(a.form_input_w, 341u);
    EXPECT_EQ(a.form_height, 58u);
    EXPECT_EQ(a.table_header_h, 29u);
    EXPECT_EQ(a.table_row_h, 24u);
    EXPECT_EQ(a.dialog_text_size, 36u);
    EXPECT_EQ(a.scroll_box_color, (kiv::gui::RGBA{40, 40, 40, 128}));
    EXPECT_EQ(a.brand_color, (kiv::gui::RGBA{192, 192, 192, 255}));
}

TEST(Theme, ChannelsKeepTheirLowEightBits) {
    EXPECT_EQ(kiv::gui::low_byte(200), 200);
    EXPECT_EQ(kiv::gui::low_byte(255), 255);
    // low_byte keeps the value modulo 256: 256 gives 0, and 0x1234 gives 0x34.
    EXPECT_EQ(kiv::gui::low_byte(256), 0);
    EXPECT_EQ(kiv::gui::low_byte(0x1234u), 0x34);
}
