// Tables of rows and cells, and off-screen captures, on a real (headless) frame loop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <list>
#include <thread>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/table/table_component.hpp"
#include "harness.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;
namespace box = kiv::gui::box;

namespace {

// Rows 0 to 3 give red 60 to 180 and columns 0 to 3 give green 50 to 230, so every cell in these
// tests has its own colour within a byte.
Rgba cellColour(int row, int column) {
    return Rgba{static_cast<std::uint8_t>(60 + 40 * row),
                static_cast<std::uint8_t>(50 + 60 * column), 120, 255};
}

// A table whose cells hold boxes of their column's width, one colour per cell.
struct Grid {
    // The table to attach. Its rows and cells are built once in the constructor.
    std::shared_ptr<TableComponent> table;
    // The content box of each cell, by row and column, kept so the tests can read its view and
    // colour.
    std::vector<std::vector<std::shared_ptr<BoxComponent>>> boxes;

    // A cell whose column has no width in widths gets a 10-pixel box, so a row can hold more cells
    // than there are columns.
    Grid(kiv::gui::MOD mod, unsigned tr_height, std::vector<unsigned> widths,
         std::vector<int> cells_per_row) {
        std::list<TrComponent> rows;
        for (std::size_t r = 0; r < cells_per_row.size(); ++r) {
            std::list<TdComponent> cells;
            boxes.emplace_back();
            for (int c = 0; c < cells_per_row[r]; ++c) {
                const unsigned w = c < static_cast<int>(widths.size()) ? widths[c] : 10;
                const Rgba colour = cellColour(static_cast<int>(r), c);
                // The same content box goes both into the test's boxes list and, through a
                // ChildGenerator, into the cell.
                BoxComponent content(mod, w, tr_height, colour.r, colour.g, colour.b, 255,
                                     box::TOP_LEFT);
                boxes.back().push_back(std::make_shared<BoxComponent>(content));
                cells.emplace_back(mod, ChildGenerator(content));
            }
            rows.emplace_back(mod, std::move(cells));
        }
        // The row height and the column widths are passed to the table beside the rows themselves.
        table = std::make_shared<TableComponent>(mod, tr_height, widths, std::move(rows));
    }
};

// Compares two rectangles of the last frame, allowing a rounding step per channel.
int differing(const Harness& a, const Harness& b, int w, int h) {
    // Counts the pixels where any channel differs by more than 2, which lets the test allow small
    // rounding differences.
    int count = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgba p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(p.r - q.r) > 2 || std::abs(p.g - q.g) > 2 || std::abs(p.b - q.b) > 2)
                ++count;
        }
    }
    return count;
}

}  // namespace

// The 400 x 200 frame centred in the 500 x 300 window starts at (50, 50). Column starts add up the
// widths: 0, 100 and 100 + 57 = 157.
TEST(TableAtom, RowsAndCellsFollowTheRowHeightAndColumnWidths) {
    Harness h;
    std::unique_ptr<Grid> grid;
    std::shared_ptr<BoxComponent> frame;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            frame = std::make_shared<BoxComponent>(mod, 400, 200, box::CENTER);
            grid = std::make_unique<Grid>(mod, 31, std::vector<unsigned>{100, 57, 143},
                                          std::vector<int>{3, 2, 3, 0});
            return ChildGenerator(Scene(mod, [&](Scene& s) {
                s.append_child(frame.get());
                frame->append_child(grid->table.get());
            }));
        },
        500, 300);
    h.step(2);
    const int left = 50, top = 50;
    const int column_x[] = {0, 100, 157};
    for (std::size_t r = 0; r < grid->boxes.size(); ++r) {
        for (std::size_t c = 0; c < grid->boxes[r].size(); ++c) {
            const auto* v = grid->boxes[r][c]->get_view();
            EXPECT_EQ(v->x, left + column_x[c]) << r << "," << c;
            EXPECT_EQ(v->y, top + static_cast<int>(r) * 31) << r << "," << c;
            EXPECT_EQ(h.pixel(v->x + 5, v->y + 5), cellColour(int(r), int(c))) << r << "," << c;
        }
    }
    // the table: 4 rows of 31, the sum of the widths; the short row leaves column 3 empty
    EXPECT_EQ(grid->table->get_view()->height, 124U);
    EXPECT_EQ(grid->table->get_view()->width, 300U);
    // Row 1 has only two cells, so its third column shows the 40, 40, 40 background and no cell
    // colour.
    EXPECT_EQ(h.pixel(left + 200, top + 31 + 5), (Rgba{40, 40, 40, 255}));
    h.screenshot("atoms_table.png");
}

// One row of four cells against three widths. Stdout is captured over a single step to find the
// dispatcher's failed cell-count check.
TEST(TableAtom, ARowWithMoreCellsThanWidthsStopsWithTheCellCheck) {
    Harness h;
    std::unique_ptr<Grid> grid;
    h.set_root([&](kiv::gui::MOD mod) {
        grid = std::make_unique<Grid>(mod, 30, std::vector<unsigned>{100, 100, 300},
                                      std::vector<int>{4});
        return ChildGenerator(Scene(mod, [&](Scene& s) { s.append_child(grid->table.get()); }));
    });
    testing::internal::CaptureStdout();
    h.step();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("(include/gui/dispatcher/functions/dispatch_fc_update_td_props,23):"
                       "[CHECK BOOLEAN] FALSE: [DISPATCH] td_width_vec(3) <= node_number(3)"),
              std::string::npos)
        << out;
}

namespace {
// A form-like subtree: a panel with labels and Japanese texts, under a capture or live.
struct Panel {
    std::shared_ptr<BoxComponent> frame;
    std::shared_ptr<CaptureComponent> capture;
    std::shared_ptr<BoxComponent> panel;
    std::vector<std::shared_ptr<BoxTextComponent>> labels;

    // Label sizes vary between 140 and 142 by 30 and 31, and anchors cycle through all nine
    // positions, so odd sizes and every anchor pass through the capture.
    Panel(kiv::gui::MOD mod, bool captured, int count = 6) {
        frame = std::make_shared<BoxComponent>(mod, 460, 300, 80, 80, 80, 255, box::CENTER);
        // The capture is made only for the captured variant. attach() then puts it between the
        // frame and the panel, so both variants otherwise build the same tree.
        if (captured) capture = std::make_shared<CaptureComponent>(mod);
        panel = std::make_shared<BoxComponent>(mod, 440, 280, 200, 200, 200, 255, box::CENTER);
        const char* words[] = {"勘定科目", "摘要", "仕訳帳", "補助簿", "総勘定元帳", "決算書"};
        for (int i = 0; i < count; ++i) {
            labels.push_back(std::make_shared<BoxTextComponent>(
                mod, 140 + (i % 3), 30 + (i % 2), 255, 255, 255, 255, static_cast<box::POS>(i % 9),
                false, words[i % 6], 22, 0, 0, 0));
        }
    }
    void attach(Scene& s) {
        s.append_child(frame.get());
        Component* holder = frame.get();
        if (capture) {
            frame->append_child(capture.get());
            holder = capture.get();
        }
        holder->append_child(panel.get());
        for (auto& label : labels) panel->append_child(label.get());
    }
};

// Shows a panel of `count` labels in a 500 × 340 window; every rebuild makes `shown` anew.
void show_panel(Harness& h, std::unique_ptr<Panel>& shown, bool captured, int count = 6) {
    // The lambda holds shown by reference, so the caller's pointer must outlive every rebuild.
    // Each rebuild replaces the old Panel.
    h.set_root(
        [&shown, captured, count](kiv::gui::MOD mod) {
            shown = std::make_unique<Panel>(mod, captured, count);
            return ChildGenerator(Scene(mod, [&shown](Scene& s) { shown->attach(s); }));
        },
        500, 340);
}
}  // namespace

// The same panel is drawn live in one harness and under a capture in the other. After four steps
// there must be one capture, the label must be flagged as captured, and no pixel may differ beyond
// the rounding allowance.
TEST(CaptureAtom, ACapturedSubtreeLooksLikeTheSameSubtreeDrawnLive) {
    Harness live, captured;
    std::unique_ptr<Panel> a, b;
    show_panel(live, a, false);
    show_panel(captured, b, true);
    live.step(4);
    captured.step(4);
    EXPECT_EQ(captured.engine().captures.size(), 1U);
    EXPECT_TRUE(b->labels[0]->get_text()->capture);
    EXPECT_EQ(differing(live, captured, 500, 340), 0);
    live.screenshot("atoms_capture_live.png");
    captured.screenshot("atoms_capture_captured.png");
}

// The count of rebuilds shows whether the page was rebuilt while a capture was still being
// painted.
TEST(CaptureAtom, ALargeSubtreeIsPaintedOverSeveralFramesWithTheRebuildPaused) {
    Harness live, captured;
    std::unique_ptr<Panel> a, b;
    int rebuilds = 0;
    show_panel(live, a, false, 150);
    captured.set_root(
        [&](kiv::gui::MOD mod) {
            b = std::make_unique<Panel>(mod, true, 150);
            return ChildGenerator(Scene(mod, [&](Scene& s) {
                ++rebuilds;
                b->attach(s);
            }));
        },
        500, 340);
    // 150 boxes with text are 451 capturable views: at most 101 are taken per frame.
    int paused_frames = 0;
    for (int frame = 0; frame < 12; ++frame) {
        const int before = rebuilds;
        // Idleness is read before the step, so a frame counts as paused when it begins with
        // capture work pending.
        const bool idle = captured.engine().capturesIdle();
        captured.step();
        if (!idle) {
            ++paused_frames;
            EXPECT_EQ(rebuilds, before) << "frame " << frame;
        }
    }
    EXPECT_GE(paused_frames, 3);
    EXPECT_TRUE(captured.engine().capturesIdle());
    // The live harness is stepped only now, then compared with the finished capture.
    live.step(2);
    EXPECT_EQ(differing(live, captured, 500, 340), 0);
    captured.screenshot("atoms_capture_large.png");
}

TEST(CaptureAtom, AChangedTextIsPaintedAgainAndAnUnchangedViewIsNot) {
    Harness h;
    std::unique_ptr<Panel> p;
    show_panel(h, p, true, 2);
    h.step(4);
    const auto* changed = p->labels[0]->get_text();
    auto* recoloured = p->labels[1]->get_text();
    // A strip of 120 x 22 pixels from the text's origin, taken as a list of pixels to compare
    // before and after.
    const auto region = [&](const kiv::gui::Text<std::nullptr_t>* t) {
        std::vector<Rgba> pixels;
        for (int y = t->y; y < t->y + 22; ++y)
            for (int x = t->x; x < t->x + 120; ++x) pixels.push_back(h.pixel(x, y));
        return pixels;
    };
    const auto changed_before = region(changed);
    const auto recoloured_before = region(recoloured);

    // Changing the text makes it differ from captured_text, which gets the text painted again.
    p->labels[0]->get_text()->text = "新しい摘要";
    // Only the colour changes, so without a recapture the captured picture of this label keeps its
    // old pixels.
    recoloured->text_r = 255;  // without recapture: the old picture stays
    h.step(4);
    EXPECT_EQ(changed->captured_text, "新しい摘要");
    EXPECT_NE(region(changed), changed_before);
    EXPECT_EQ(region(recoloured), recoloured_before);
    h.screenshot("atoms_capture_changed_text.png");

    // recapture() asks for this label to be painted again, so the new colour now shows.
    p->labels[1]->recapture();
    h.step(4);
    EXPECT_NE(region(recoloured), recoloured_before);
}

// The strip behind a captured text is painted before the text: a text that turns into one the
// font draws nothing of (zero-width characters only) leaves its cell's background, not the text
// it showed before.
TEST(CaptureAtom, ATextThatTurnsBlankLeavesItsCellsBackground) {
    Harness h;
    std::unique_ptr<Panel> p;
    show_panel(h, p, true, 1);
    h.step(4);
    auto* text = p->labels[0]->get_text();
    const Rgba cell{255, 255, 255, 255};
    const auto ink = [&] {
        int n = 0;
        for (int y = text->y; y < text->y + 22; ++y)
            for (int x = text->x; x < text->x + static_cast<int>(text->w); ++x)
                n += h.pixel(x, y) != cell;
        return n;
    };
    ASSERT_GT(ink(), 20);

    text->text = "\u200B\u200D\u2060";
    h.step(4);
    // captured_text follows the new text, so the blank text was painted, and no ink means the cell
    // background covered the old glyphs.
    EXPECT_EQ(text->captured_text, text->text);
    EXPECT_EQ(ink(), 0);
    h.screenshot("atoms_capture_blank_text.png");
}

TEST(CaptureAtom, ModeOffInsideACaptureIsDrawnLive) {
    Harness h;
    std::shared_ptr<CaptureComponent> outer, inner;
    std::shared_ptr<BoxTextComponent> inside, live_label;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            outer = std::make_shared<CaptureComponent>(mod);
            // Mode OFF: views under this inner capture are drawn live even though it sits inside
            // the outer capture.
            inner = std::make_shared<CaptureComponent>(mod, kiv::config::capture::OFF);
            inside = std::make_shared<BoxTextComponent>(mod, 200, 30, 255, 255, 255, 255,
                                                        box::TOP_LEFT, false, "外側", 22, 0, 0, 0);
            live_label = std::make_shared<BoxTextComponent>(
                mod, 200, 30, 255, 255, 255, 255, box::BOTTOM_LEFT, false, "内側", 22, 0, 0, 0);
            return ChildGenerator(Scene(mod, [&](Scene& s) {
                s.append_child(outer.get());
                outer->append_child(inside.get());
                outer->append_child(inner.get());
                inner->append_child(live_label.get());
            }));
        },
        300, 100);
    h.step(4);
    EXPECT_TRUE(inside->get_text()->capture);
    EXPECT_FALSE(live_label->get_text()->capture);
    // Only the outer capture is kept by the engine. The inner one, switched off, adds none.
    EXPECT_EQ(h.engine().captures.size(), 1U);
    // both show their text
    EXPECT_NE(h.pixel(5, 5), h.pixel(150, 15));
    int inked = 0;
    for (int x = 0; x < 60; ++x)
        for (int y = 72; y < 92; ++y) inked += h.pixel(x, y) == Rgba{255, 255, 255, 255} ? 0 : 1;
    EXPECT_GT(inked, 30);
}

TEST(CaptureAtom, TheLastCopyQueuesItsCaptureWhichGoesAtTheNextFrame) {
    Harness h;
    std::unique_ptr<Panel> p;
    show_panel(h, p, true, 1);
    h.step(3);
    ASSERT_EQ(h.engine().captures.size(), 1U);
    const std::string id = p->capture->get_view()->capture_id;
    ASSERT_TRUE(h.engine().captures.contains(id));

    // An empty root releases the harness's own copies, so the test's p holds the last one.
    h.set_root([](kiv::gui::MOD mod) { return ChildGenerator(Scene(mod, [](Scene&) {})); }, 500,
               340);
    // released on another thread, as a page-builder thread may
    std::thread([&p] { p.reset(); }).join();
    // The release on the worker queues the capture id and destroys nothing. The test takes the
    // queue to check it, then pushes the id back so the next step destroys the capture.
    EXPECT_EQ(h.store().captures_to_destroy.take(), std::deque<std::string>{id});
    h.store().captures_to_destroy.push(id);
    h.step();
    EXPECT_TRUE(h.engine().captures.empty());
}

// Clicking the field focuses it. The button at the top right is a second click area, used at the
// end to move the focus away.
TEST(CaptureAtom, AFocusedTextInACaptureIsPaintedWithCaretAndRedComposition) {
    Harness h;
    std::shared_ptr<CaptureComponent> capture;
    std::shared_ptr<BoxTextComponent> field;
    std::shared_ptr<BoxComponent> button;
    std::shared_ptr<ClickComponent> click;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            button = std::make_shared<BoxComponent>(mod, 20, 20, 90, 90, 90, 255, box::TOP_RIGHT);
            click = std::make_shared<ClickComponent>(mod, [] {});
            capture = std::make_shared<CaptureComponent>(mod);
            field = std::make_shared<BoxTextComponent>(mod, 300, 30, 255, 255, 255, 255,
                                                       box::CENTER, true, "摘要", 22, 0, 0, 0);
            return ChildGenerator(Scene(mod, [&](Scene& s) {
                s.append_child(capture.get());
                capture->append_child(field.get());
                s.append_child(button.get());
                button->append_child(click.get());
            }));
        },
        400, 100);
    h.step(3);
    const auto* text = field->get_text();
    h.click(text->x + 5, text->y + 5);
    h.text("入力");
    h.step();
    h.editing("かな", 2, 0);
    h.step(3);
    EXPECT_EQ(text->captured_text, "摘要入力");
    // "摘要入力" is four characters of three bytes each, so the caret stands at byte 12.
    EXPECT_EQ(text->captured_caret, 12);
    EXPECT_EQ(text->captured_composition, "かな");
    int red = 0;
    for (int y = text->y; y < text->y + 22; ++y)
        for (int x = text->x; x < text->x + 300; ++x) {
            const Rgba p = h.pixel(x, y);
            // A pixel counts as red when red is above 200 and green and blue are below 80. More
            // than 50 such pixels show that the composition is drawn in red.
            red += p.r > 200 && p.g < 80 && p.b < 80 ? 1 : 0;
        }
    EXPECT_GT(red, 50);
    h.screenshot("atoms_capture_composition.png");

    // a press on another click area takes caret and composition out of the picture
    h.click(390, 5);
    // (390, 5) lies on the 20 x 20 button at the window's top right, so the focus leaves the field
    // and the captured caret returns to -1.
    h.step(3);
    EXPECT_EQ(text->captured_caret, -1);
    EXPECT_EQ(text->captured_composition, "");
}

#include "gui/components/atoms/box_image/box_image_component.hpp"
#include "gui/components/atoms/box_item/box_item_component.hpp"

TEST(BoxImageAtom, NestedBoxesPlaceThePictureAndAppendedChildrenFollowIt) {
    kiv::screen::TempTree tree;
    tree.add_png("red.png", 4, 4, [](int, int) { return Rgba{255, 0, 0, 255}; });
    // The harness is given the temporary tree's path, so "red.png" is loaded from the picture just
    // written there.
    Harness h(kiv::screen::HarnessOptions{tree.path()});
    std::shared_ptr<BoxComponent> parent;
    std::shared_ptr<BoxImageComponent> icon;
    std::shared_ptr<BoxItemComponent> item;
    int clicks = 0;
    std::shared_ptr<ClickComponent> click;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            // The parent is 100 x 100 at (0, 0), so the 40 x 40 icon centred in it starts at (30,
            // 30) and its 24 x 24 inner box at 30 + 8 = 38.
            parent = std::make_shared<BoxComponent>(mod, 100, 100, 0, 0, 255, 255, box::TOP_LEFT);
            icon =
                std::make_shared<BoxImageComponent>(mod, 40, 40, 0, 255, 0, 255, box::CENTER, 24,
                                                    24, 255, 255, 0, 255, box::CENTER, "red.png");
            click = std::make_shared<ClickComponent>(mod, [&clicks] { ++clicks; });
            item = std::make_shared<BoxItemComponent>(
                mod, 30, 20, 255, 255, 255, 255, box::BOTTOM_RIGHT,
                ChildGenerator(BoxComponent(mod, 10, 10, 0, 0, 0, 255, box::CENTER)));
            return ChildGenerator(Scene(mod, [&](Scene& s) {
                s.append_child(parent.get());
                parent->append_child(icon.get());
                // append() puts the click into the icon, and the check below finds it on the inner
                // box at x 38.
                icon->append(click.get());
                parent->append_child(item.get());
            }));
        },
        200, 200);
    h.step(2);
    EXPECT_EQ(icon->get_image()->x, 38);
    EXPECT_EQ(icon->get_image()->y, 38);
    EXPECT_EQ(icon->get_image()->w, 24U);
    EXPECT_EQ(h.pixel(32, 32), (Rgba{0, 255, 0, 255}));  // outer box
    EXPECT_EQ(h.pixel(50, 50), (Rgba{255, 0, 0, 255}));  // the picture over the inner box
    EXPECT_EQ(click->get_view()->x, 38);                 // the click lies on the inner box
    h.click(40, 40);
    EXPECT_EQ(clicks, 1);
    // the box item sits at the bottom right, its child centred in it
    EXPECT_EQ(h.pixel(72, 82), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(h.pixel(85, 90), (Rgba{0, 0, 0, 255}));
    h.screenshot("atoms_box_image.png");
}
