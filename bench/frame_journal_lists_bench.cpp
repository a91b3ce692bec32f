// The year's journal list over 100,000 entries in the stand-in, headless, as the journal page
// and the subsidiary book hold it: the heap and resident memory the client adds by showing the
// journal page and then the subsidiary book, and the time from a click on the journal icon,
// right after a change to that year, to the journal request leaving the client. Figures are
// counters; run it alone on the fixed ports (through the isolated runner).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include "harness.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "web/io_loop/io_loop.hpp"

namespace {

using kiv::screen::Rgba;

constexpr int row0_y = 50 + 29 + 12;
constexpr int journal_icon_x = 25, header_y = 25;
constexpr double mib = 1024.0 * 1024.0;

double heap_in_use_mib() {
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / mib;
}

// "VmRSS" or "VmHWM" of /proc/self/status, in MiB.
double status_mib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    double kib = 0;
    while (status >> name) {
        if (name == field + ":") {
            status >> kib;
            return kib / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

constexpr int rows_per_page = 24, row_height = 24, blank_x = 255;
constexpr int next_page_x = 549, next_page_y = 681;

// Rows painted from the top, counted while they show the blank end of a cell.
int rows_painted(kiv::screen::Harness& h) {
    int rows = 0;
    while (rows < rows_per_page &&
           h.pixel(blank_x, row0_y + rows * row_height) == Rgba{255, 255, 255, 255})
        ++rows;
    return rows;
}

// A digest of row 0 (what changes when another page is shown).
std::uint64_t row_digest(kiv::screen::Harness& h) {
    std::uint64_t digest = 1469598103934665603ull;
    for (int x = 0; x < 900; x += 2) {
        const Rgba p = h.pixel(x, row0_y - 4);
        digest = (digest ^ (p.r | p.g << 8 | p.b << 16)) * 1099511628211ull;
    }
    return digest;
}

bool wait_idle(kiv::screen::Harness& h, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
        if (!h.mod().io_loop->io_busy()) {
            h.step(3);
            if (!h.mod().io_loop->io_busy()) return true;
        }
        h.step();
    }
    return false;
}

unsigned journal_gets(kiv::test::StandinControl& control) {
    unsigned n = 0;
    for (const auto& r : control.requests())
        n += r["kind"] == "http" && r["method"] == "GET" && r["path"] == "/journals/json";
    return n;
}

struct Client {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    kiv::screen::Harness h{kiv::screen::HarnessOptions{{}, true}};
    kiv::test::StandinControl control;
    std::int32_t year = h.store().year.load();

    Client() { control.seed(static_cast<unsigned>(year), 100000); }

    void change_year(std::int32_t to) {
        h.store().year = to;
        h.store().refresh = true;
        h.step();
    }
    bool first_row_shown() {
        for (int i = 0; i < 3000; ++i) {
            if (h.pixel(255, row0_y) == Rgba{255, 255, 255, 255}) return true;
            h.step();
        }
        return false;
    }
};

// Memory the client adds for the year's list: the journal page's, then what the subsidiary book
// adds on top (one list for both: nothing but its pages).
void BM_JournalPageThenSubsidiaryBookMemory(benchmark::State& state) {
    Client c;
    for (auto _ : state) {
        wait_idle(c.h);
        const double heap_start = heap_in_use_mib(), rss_start = status_mib("VmRSS");
        c.h.store().page = kiv::gui::page::JOURNAL;
        wait_idle(c.h);
        c.first_row_shown();
        c.h.step(60);
        const double heap_journal = heap_in_use_mib(), rss_journal = status_mib("VmRSS");
        c.h.store().page = kiv::gui::page::SUBJOURNAL;
        c.h.step(90);  // beyond one fetch interval
        wait_idle(c.h);
        c.h.step(60);
        const double heap_both = heap_in_use_mib(), rss_both = status_mib("VmRSS");
        state.counters["heap_journal_page_MiB"] = heap_journal - heap_start;
        state.counters["heap_added_by_subsidiary_book_MiB"] = heap_both - heap_journal;
        state.counters["rss_journal_page_MiB"] = rss_journal - rss_start;
        state.counters["rss_added_by_subsidiary_book_MiB"] = rss_both - rss_journal;
        state.counters["rss_MiB"] = rss_both;
        state.counters["rss_peak_MiB"] = status_mib("VmHWM");
        state.counters["journal_gets"] = journal_gets(c.control);
    }
}
BENCHMARK(BM_JournalPageThenSubsidiaryBookMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// From the journal icon's click, right after a change to the 100,000-entry year (the tree
// rebuilt, nothing in flight), to the frame in which the journal request is posted.
void BM_JournalIconClickToFetchAfterYearChange(benchmark::State& state) {
    Client c;
    wait_idle(c.h);
    c.change_year(c.year - 1);
    wait_idle(c.h);
    double total_ms = 0;
    int frames_total = 0;
    for (auto _ : state) {
        c.change_year(c.year);
        wait_idle(c.h);
        const auto clicked = std::chrono::steady_clock::now();
        c.h.click(journal_icon_x, header_y);
        int frames = 0;
        while (!c.h.mod().io_loop->io_busy() && frames < 3000) c.h.step(), ++frames;
        const auto posted = std::chrono::steady_clock::now();
        total_ms += std::chrono::duration<double, std::milli>(posted - clicked).count();
        frames_total += frames;
        state.PauseTiming();
        wait_idle(c.h);
        c.first_row_shown();
        c.h.store().page = kiv::gui::page::ACCOUNT_ITEM;
        c.change_year(c.year - 1);
        wait_idle(c.h);
        state.ResumeTiming();
    }
    state.counters["click_to_journal_request_ms"] =
        total_ms / static_cast<double>(state.iterations());
    state.counters["frames_after_click"] = static_cast<double>(frames_total) / state.iterations();
    state.counters["journal_gets"] = journal_gets(c.control);
}
BENCHMARK(BM_JournalIconClickToFetchAfterYearChange)->Unit(benchmark::kMillisecond)->Iterations(3);

// The running program over the 100,000-entry year, each figure from the user's action to the
// painted screen: the journal icon's click to all 24 rows of the first page painted, the
// next-page click to its rows painted, and the resident memory added over the process at start by
// the held year and after every page of the program has been shown (a change of fiscal year to
// the journal request: BM_JournalIconClickToFetchAfterYearChange).
void BM_JournalClicksToPaintedRows(benchmark::State& state) {
    Client c;
    wait_idle(c.h);
    c.h.step(30);
    ::malloc_trim(0);
    const double rss_start = status_mib("VmRSS"), heap_start = heap_in_use_mib();
    const auto ms_since = [](std::chrono::steady_clock::time_point from) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from)
            .count();
    };
    double first_page_ms = 0, next_page_ms = 0;
    int first_page_frames = 0, next_page_frames = 0;
    double rss_held = 0, rss_every_page = 0, heap_held = 0;
    for (auto _ : state) {
        auto clicked = std::chrono::steady_clock::now();
        c.h.click(journal_icon_x, header_y);
        first_page_frames = 0;
        while (first_page_frames < 20000 && rows_painted(c.h) < rows_per_page)
            c.h.step(), ++first_page_frames;
        first_page_ms = ms_since(clicked);
        if (rows_painted(c.h) < rows_per_page) throw std::runtime_error("no first page");
        wait_idle(c.h);
        c.h.step(60);
        rss_held = status_mib("VmRSS") - rss_start;
        heap_held = heap_in_use_mib() - heap_start;

        const std::uint64_t before = row_digest(c.h);
        clicked = std::chrono::steady_clock::now();
        c.h.click(next_page_x, next_page_y);
        next_page_frames = 0;
        while (next_page_frames < 20000 &&
               (row_digest(c.h) == before || rows_painted(c.h) < rows_per_page))
            c.h.step(), ++next_page_frames;
        next_page_ms = ms_since(clicked);

        for (auto page : {kiv::gui::page::ACCOUNT_ITEM, kiv::gui::page::JOURNAL_DESCRIPTION,
                          kiv::gui::page::SUBJOURNAL, kiv::gui::page::GENERAL_LEDGER,
                          kiv::gui::page::FINANCIAL_STATEMENT, kiv::gui::page::SYSTEM_MESSAGE,
                          kiv::gui::page::JOURNAL}) {
            c.h.store().page = page;
            c.h.step(90);  // beyond one fetch interval
            wait_idle(c.h);
            c.h.step(30);
        }
        rss_every_page = status_mib("VmRSS") - rss_start;
    }
    state.counters["click_to_first_page_ms"] = first_page_ms;
    state.counters["click_to_next_page_ms"] = next_page_ms;
    state.counters["frames_to_first_page"] = first_page_frames;
    state.counters["frames_to_next_page"] = next_page_frames;
    state.counters["rss_start_MiB"] = rss_start;
    state.counters["rss_added_by_held_year_MiB"] = rss_held;
    state.counters["heap_added_by_held_year_MiB"] = heap_held;
    state.counters["rss_added_after_every_page_MiB"] = rss_every_page;
}
BENCHMARK(BM_JournalClicksToPaintedRows)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
