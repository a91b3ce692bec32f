// Paints that would change no pixel are not queued in a capture. The journal page's table, with a
// list handed to its holder (no network), is the same picture as when every view is painted, and
// the next page's rows are all painted within a few frames of the click.
#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "atoms_scene.hpp"
#include "format/quorvel/journal.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"
#include "harness.hpp"
#include "store/store.hpp"
#include "web/callback/format/pplx_get_format_callback.hpp"
#include "widgets_input.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;

namespace {

// Row 0 of the table: the content area starts under the 50-pixel header, the header row is 29.
constexpr int rows_per_page = 24, row_height = 24, row0_y = 50 + 29 + 12;
// the right end of the debit code cell, blank behind a short code
constexpr int blank_x = 255;
constexpr int next_page_x = 549, next_page_y = 681;

// Entries of every kind of row: valid or not, carried over or not, long, short and empty texts.
std::list<kiv::format::Journal> journals(unsigned count) {
    std::list<kiv::format::Journal> list;
    const std::string descriptions[] = {"", "家賃", "消耗品 コピー用紙 A4 五箱と封筒",
                                        "a rather long description that does not fit its cell"};
    for (unsigned i = 0; i < count; ++i) {
        kiv::format::Journal j;
        j.id = i + 1;
        const unsigned day = 1 + i % 28;
        j.date =
            std::string("2025-04-") + (day < 10 ? "0" : "") + std::to_string(day) + " 00:00:00";
        j.debit_account_code = 100 + i % 7;
        j.debit_account_name = i % 2 ? "現金" : "普通預金";
        j.debit_money = static_cast<std::int32_t>(1000 * (i + 1));
        j.credit_account_code = 400 + i % 5;
        j.credit_account_name = "売上高";
        j.credit_money = j.debit_money;
        j.journal_description = descriptions[i % 4];
        j.valid = i % 3 != 0;
        j.always_on = i % 2 == 0;
        list.push_back(std::move(j));
    }
    return list;
}

// The program's own journal page over the list, as a fetch would leave it (current with the
// store's revision).
void show(Harness& h, bool skip_unseen_paint) {
    // the pointer off the table, where a test before may have left it (a row under it is lit)
    h.step();
    h.mouse_move(1000, 750);
    h.engine().skip_unseen_paint = skip_unseen_paint;
    kiv::web::callback::pplx::GetFormatCallback<kiv::format::Journal>::shared(
        h.mod(), "journals")(journals(5 * rows_per_page));
    h.store().page = kiv::gui::page::JOURNAL;
}

int rows_painted(const Harness& h) {
    int rows = 0;
    while (rows < rows_per_page &&
           h.pixel(blank_x, row0_y + rows * row_height) == Rgba{255, 255, 255, 255})
        ++rows;
    return rows;
}

// Row 0 across the table, where one page differs from the next.
std::string row_signature(const Harness& h) {
    std::string signature;
    for (int x = 0; x < 1024; x += 2) {
        const Rgba p = h.pixel(x, row0_y - 4);
        signature += {static_cast<char>(p.r), static_cast<char>(p.g), static_cast<char>(p.b)};
    }
    return signature;
}

// Shows the first page and waits until the pages beside it are built too.
void settle_first_page(Harness& h) {
    ASSERT_TRUE(kiv::screen::step_until(
        h, [&] { return rows_painted(h) == rows_per_page; }, 400));
    h.settle();
    h.step(30);
}

// Frames from the next-page click until the new page's rows are all painted.
int frames_to_next_page(Harness& h) {
    const std::string before = row_signature(h);
    h.click(next_page_x, next_page_y);
    int frames = 0;
    while (frames < 200 && (row_signature(h) == before || rows_painted(h) < rows_per_page))
        h.step(), ++frames;
    return frames;
}

int differing_pixels(const Harness& a, const Harness& b) {
    int count = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x) count += a.pixel(x, y) == b.pixel(x, y) ? 0 : 1;
    return count;
}

}  // namespace

TEST(JournalTablePaint, SkippedPaintsLeaveEveryPixelOfThePageAsPaintingEachViewDoes) {
    Harness skipping, painting_all;
    show(skipping, true);
    show(painting_all, false);
    settle_first_page(skipping);
    settle_first_page(painting_all);
    skipping.screenshot("journal_table_paint_skipping.png");
    painting_all.screenshot("journal_table_paint_all.png");
    EXPECT_EQ(differing_pixels(skipping, painting_all), 0);

    // the next page, painted into a new capture
    const int skipping_frames = frames_to_next_page(skipping);
    const int painting_all_frames = frames_to_next_page(painting_all);
    skipping.settle();
    painting_all.settle();
    skipping.step(2);
    painting_all.step(2);
    skipping.screenshot("journal_table_paint_skipping_page2.png");
    EXPECT_EQ(differing_pixels(skipping, painting_all), 0);
    EXPECT_LT(skipping_frames, painting_all_frames);
}

TEST(JournalTablePaint, TheNextPagesRowsAreAllPaintedWithinEightFramesOfTheClick) {
    Harness h;
    show(h, true);
    settle_first_page(h);
    for (int page = 2; page <= 4; ++page) {
        const int frames = frames_to_next_page(h);
        EXPECT_LE(frames, 8) << "page " << page;
        h.settle();
        h.step(30);  // the page beyond is built meanwhile
    }
    h.screenshot("journal_table_paint_page4.png");
}

// A white panel, a hundred small fills in its corner (the capture's queue is then full), a red
// square and a white one over its corner, all on the panel: the red one is refused, and the white
// one, though the panel leaves its area white, must wait for it. A transparent and an empty box
// change nothing.
TEST(UnseenPaint, AViewAfterARefusedOneIsPaintedAfterItEvenWhenItChangesNoPixel) {
    Harness skipping, painting_all;
    struct Views {
        std::shared_ptr<CaptureComponent> capture;
        std::shared_ptr<BoxComponent> panel, red, white, clear, empty;
        std::vector<std::shared_ptr<BoxComponent>> fills;
    };
    Views a, b;
    auto build = [](Harness& h, Views& v, bool skip) {
        h.engine().skip_unseen_paint = skip;
        h.set_root(
            [&v](kiv::gui::MOD mod) {
                v.capture = std::make_shared<CaptureComponent>(mod);
                v.panel = std::make_shared<BoxComponent>(mod, 400, 300, 255, 255, 255, 255,
                                                         kiv::gui::box::TOP_LEFT);
                for (int i = 0; i < 100; ++i)
                    v.fills.push_back(
                        std::make_shared<BoxComponent>(mod, 4, 4, static_cast<unsigned char>(i), 0,
                                                       0, 255, kiv::gui::box::TOP_LEFT));
                v.red = std::make_shared<BoxComponent>(mod, 100, 100, 255, 0, 0, 255,
                                                       kiv::gui::box::BOTTOM_RIGHT);
                v.white = std::make_shared<BoxComponent>(mod, 50, 50, 255, 255, 255, 255,
                                                         kiv::gui::box::BOTTOM_RIGHT);
                v.clear = std::make_shared<BoxComponent>(mod, 60, 60, 0, 0, 0, 0,
                                                         kiv::gui::box::TOP_RIGHT);
                v.empty = std::make_shared<BoxComponent>(mod, 0, 0, 0, 0, 255, 255,
                                                         kiv::gui::box::CENTER);
                return ChildGenerator(kiv::screen::Scene(mod, [&v](kiv::screen::Scene& s) {
                    s.append_child(v.capture.get());
                    v.capture->append_child(v.panel.get());
                    for (auto& fill : v.fills) v.panel->append_child(fill.get());
                    v.panel->append_child(v.red.get());
                    v.panel->append_child(v.white.get());
                    v.panel->append_child(v.clear.get());
                    v.panel->append_child(v.empty.get());
                }));
            },
            400, 300);
        h.step(2);
        h.settle();
        h.step(2);
    };
    build(skipping, a, true);
    build(painting_all, b, false);
    skipping.screenshot("capture_refused_then_unseen.png");
    EXPECT_EQ(skipping.pixel(375, 275), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(skipping.pixel(305, 205), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(skipping.pixel(370, 30), (Rgba{255, 255, 255, 255}));
    int differing = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            differing += skipping.pixel(x, y) == painting_all.pixel(x, y) ? 0 : 1;
    EXPECT_EQ(differing, 0);
}
