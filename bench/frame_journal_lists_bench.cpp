// The year's journal list over 100,000 entries in the stand-in, headless, as the journal page
// and the subsidiary book hold it: the heap and resident memory the client adds by showing the
// journal page and then the subsidiary book, and the time from a click on the journal icon,
// right after a change to that year, to the journal request leaving the client. Figures are
// counters. The network framework's loop runs once per process, so each benchmark runs its
// client in a child process of its own; run the binary on the fixed ports through the isolated
// runner.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "format/quorvel/journal.hpp"
#include "harness.hpp"
#include "standin_control.hpp"
#include "standin_process.hpp"
#include "store/store.hpp"
#include "web/callback/format/pplx_get_format_callback.hpp"
#include "web/io_loop/io_loop.hpp"

namespace {

using Figures = std::map<std::string, double>;

// Runs `work` in a forked child (nothing of SDL, the framework or the stand-in exists in this
// process yet) and returns its figures; throws what the child reported.
Figures in_own_process(const std::function<Figures()>& work) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        ::close(fds[0]);
        std::ostringstream out;
        out.precision(17);
        int status = 0;
        try {
            for (const auto& [name, value] : work()) out << name << ' ' << value << '\n';
        } catch (const std::exception& error) {
            out.str("");
            out << "error " << error.what() << '\n';
            status = 1;
        }
        const std::string text = out.str();
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(fds[1], text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::close(fds[1]);
        std::cout.flush();
        std::fflush(nullptr);
        ::_exit(status);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (text.rfind("error ", 0) == 0) throw std::runtime_error(text.substr(6));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the benchmark's process failed");
    Figures figures;
    std::istringstream in(text);
    std::string name;
    double value = 0;
    while (in >> name >> value) figures[name] = value;
    return figures;
}

void report(benchmark::State& state, const Figures& figures) {
    for (const auto& [name, value] : figures) state.counters[name] = value;
}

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

// What the benchmarks inspect of the window: the blank end of every row's code cell and the line
// through row 0. Only these are read back after a frame, so that watching the screen costs the
// frame little beside the program's own work.
kiv::screen::HarnessOptions watching_rows() {
    kiv::screen::HarnessOptions options;
    options.network = true;
    // the program's own rest times: the figures run from a user's action to the painted screen
    options.rest = kiv::rest::Times{};
    options.read_back = {SDL_Rect{blank_x, row0_y, 1, rows_per_page * row_height},
                         SDL_Rect{0, row0_y - 4, 900, 1}};
    return options;
}

struct Client {
    kiv::test::StandinProcess standin{KIV_STANDIN_PATH};
    kiv::screen::Harness h{watching_rows()};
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
    // The journal list the pages share, as the store holds it for the year.
    std::size_t journal_rows() {
        using Holder = kiv::web::callback::pplx::GetFormatCallback<kiv::format::Journal>;
        return Holder::shared(h.mod(), "journals").get_rows()->size();
    }
    // Until the year's whole list is held and the first page's rows are painted.
    bool journal_page_shown() {
        for (int i = 0; i < 6000; ++i) {
            if (journal_rows() >= 100000 && rows_painted(h) == rows_per_page) return true;
            h.step();
        }
        return false;
    }
};

// Memory the client adds for the year's list: the journal page's, once the year's list is held
// and its first page painted, then what the subsidiary book adds on top (one list for both:
// nothing but its pages).
Figures journal_page_then_subsidiary_book_memory() {
    Client c;
    wait_idle(c.h);
    const double heap_start = heap_in_use_mib(), rss_start = status_mib("VmRSS");
    c.h.store().page = kiv::gui::page::JOURNAL;
    if (!c.journal_page_shown()) throw std::runtime_error("no journal page");
    wait_idle(c.h);
    c.h.step(60);
    const double heap_journal = heap_in_use_mib(), rss_journal = status_mib("VmRSS");
    c.h.store().page = kiv::gui::page::SUBJOURNAL;
    c.h.step(90);  // beyond one fetch interval
    wait_idle(c.h);
    c.h.step(60);
    const double heap_both = heap_in_use_mib(), rss_both = status_mib("VmRSS");
    return {{"heap_journal_page_MiB", heap_journal - heap_start},
            {"heap_added_by_subsidiary_book_MiB", heap_both - heap_journal},
            {"rss_journal_page_MiB", rss_journal - rss_start},
            {"rss_added_by_subsidiary_book_MiB", rss_both - rss_journal},
            {"rss_MiB", rss_both},
            {"rss_peak_MiB", status_mib("VmHWM")},
            {"journal_rows", static_cast<double>(c.journal_rows())},
            {"journal_gets", static_cast<double>(journal_gets(c.control))}};
}

void BM_JournalPageThenSubsidiaryBookMemory(benchmark::State& state) {
    for (auto _ : state) report(state, in_own_process(journal_page_then_subsidiary_book_memory));
}
BENCHMARK(BM_JournalPageThenSubsidiaryBookMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// From the journal icon's click, right after a change to the 100,000-entry year (the tree
// rebuilt, nothing in flight), to the frame in which the journal request is posted; the mean of
// `clicks` clicks.
Figures journal_icon_click_to_fetch_after_year_change(int clicks) {
    Client c;
    wait_idle(c.h);
    c.change_year(c.year - 1);
    wait_idle(c.h);
    double total_ms = 0;
    int frames_total = 0;
    for (int click = 0; click < clicks; ++click) {
        c.change_year(c.year);
        wait_idle(c.h);
        const auto clicked = std::chrono::steady_clock::now();
        c.h.click(journal_icon_x, header_y);
        int frames = 0;
        while (!c.h.mod().io_loop->io_busy() && frames < 3000) c.h.step(), ++frames;
        const auto posted = std::chrono::steady_clock::now();
        total_ms += std::chrono::duration<double, std::milli>(posted - clicked).count();
        frames_total += frames;
        wait_idle(c.h);
        c.first_row_shown();
        c.h.store().page = kiv::gui::page::ACCOUNT_ITEM;
        c.change_year(c.year - 1);
        wait_idle(c.h);
    }
    return {{"click_to_journal_request_ms", total_ms / clicks},
            {"frames_after_click", static_cast<double>(frames_total) / clicks},
            {"journal_gets", static_cast<double>(journal_gets(c.control))}};
}

void BM_JournalIconClickToFetchAfterYearChange(benchmark::State& state) {
    for (auto _ : state)
        report(state,
               in_own_process([] { return journal_icon_click_to_fetch_after_year_change(3); }));
}
BENCHMARK(BM_JournalIconClickToFetchAfterYearChange)->Unit(benchmark::kMillisecond)->Iterations(1);

// The running program over the 100,000-entry year, each figure from the user's action to the
// painted screen: the journal icon's click to all 24 rows of the first page painted, the
// next-page click to its rows painted (each also without the time the harness spent reading
// frames back, *_read_back_ms: the `_program_ms` figures are the program's own), and the resident
// memory added over the process at start by the held year and after every page of the program has
// been shown (a change of fiscal year to the journal request:
// BM_JournalIconClickToFetchAfterYearChange).
Figures journal_clicks_to_painted_rows() {
    Client c;
    wait_idle(c.h);
    c.h.step(30);
    ::malloc_trim(0);
    const double rss_start = status_mib("VmRSS"), heap_start = heap_in_use_mib();
    const auto ms_since = [](std::chrono::steady_clock::time_point from) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from)
            .count();
    };
    auto clicked = std::chrono::steady_clock::now();
    double read_back_before = c.h.read_back_ms();
    c.h.click(journal_icon_x, header_y);
    int first_page_frames = 0;
    while (first_page_frames < 20000 && rows_painted(c.h) < rows_per_page)
        c.h.step(), ++first_page_frames;
    const double first_page_ms = ms_since(clicked);
    const double first_page_read_back_ms = c.h.read_back_ms() - read_back_before;
    if (rows_painted(c.h) < rows_per_page) throw std::runtime_error("no first page");
    wait_idle(c.h);
    c.h.step(60);
    const double rss_held = status_mib("VmRSS") - rss_start;
    const double heap_held = heap_in_use_mib() - heap_start;

    const std::uint64_t before = row_digest(c.h);
    clicked = std::chrono::steady_clock::now();
    read_back_before = c.h.read_back_ms();
    c.h.click(next_page_x, next_page_y);
    int next_page_frames = 0;
    while (next_page_frames < 20000 &&
           (row_digest(c.h) == before || rows_painted(c.h) < rows_per_page))
        c.h.step(), ++next_page_frames;
    const double next_page_ms = ms_since(clicked);
    const double next_page_read_back_ms = c.h.read_back_ms() - read_back_before;

    for (auto page : {kiv::gui::page::ACCOUNT_ITEM, kiv::gui::page::JOURNAL_DESCRIPTION,
                      kiv::gui::page::SUBJOURNAL, kiv::gui::page::GENERAL_LEDGER,
                      kiv::gui::page::FINANCIAL_STATEMENT, kiv::gui::page::SYSTEM_MESSAGE,
                      kiv::gui::page::JOURNAL}) {
        c.h.store().page = page;
        c.h.step(90);  // beyond one fetch interval
        wait_idle(c.h);
        c.h.step(30);
    }
    return {{"click_to_first_page_ms", first_page_ms},
            {"click_to_next_page_ms", next_page_ms},
            {"first_page_read_back_ms", first_page_read_back_ms},
            {"next_page_read_back_ms", next_page_read_back_ms},
            {"click_to_first_page_program_ms", first_page_ms - first_page_read_back_ms},
            {"click_to_next_page_program_ms", next_page_ms - next_page_read_back_ms},
            {"frames_to_first_page", static_cast<double>(first_page_frames)},
            {"frames_to_next_page", static_cast<double>(next_page_frames)},
            {"rss_start_MiB", rss_start},
            {"rss_added_by_held_year_MiB", rss_held},
            {"heap_added_by_held_year_MiB", heap_held},
            {"rss_added_after_every_page_MiB", status_mib("VmRSS") - rss_start}};
}

void BM_JournalClicksToPaintedRows(benchmark::State& state) {
    for (auto _ : state) report(state, in_own_process(journal_clicks_to_painted_rows));
}
BENCHMARK(BM_JournalClicksToPaintedRows)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
