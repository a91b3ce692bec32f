// Texts with NUL bytes (legal in the service's JSON) and other control characters where a
// user sees them: a captured table cell, a tooltip, a text entry with its caret and a window
// title. Each NUL is drawn as U+2400 SYMBOL FOR NULL, so a cell with "a\0c" must look exactly
// like one with "a␀c"; the font library's line wrapping never returns on a NUL, and a frame that
// handed it one never ended (ctest's time-out then fails the test).
#include <SDL3_ttf/SDL_ttf.h>
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/atoms/table/table_component.hpp"
#include "gui/components/atoms/window/window_component.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"
#include "gui/text/drawable.hpp"
#include "harness.hpp"
#include "hover_scroll_fixtures.hpp"
#include "widgets_input.hpp"

using namespace std::string_literals;
using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;

namespace {

// What the service sent and what must be seen in its place.
struct NulTextCase {
    const char* name;
    std::string text;
    std::string drawn;
};

const std::vector<NulTextCase>& nul_text_cases() {
    static const std::vector<NulTextCase> cases = {
        {"nul first", "\0ab"s, "\u2400ab"},
        {"nul in the middle", "a\0c"s, "a\u2400c"},
        {"nul last", "ab\0"s, "ab\u2400"},
        {"nuls in a row", "a\0\0\0b"s, "a\u2400\u2400\u2400b"},
        {"only a nul", "\0"s, "\u2400"},
        {"nul between kanji", "勘定\0科目"s, "勘定\u2400科目"},
        // other control characters go to the font library as they are
        {"cr lf", "a\r\nb", "a\r\nb"},
        {"tab", "a\tb", "a\tb"},
        {"esc",
         "a\x1B"
         "b",
         "a\x1B"
         "b"},
        {"right-to-left mark", "a\u200Fb", "a\u200Fb"},
        {"long unbroken", std::string(120, 'x'), std::string(120, 'x')},
    };
    return cases;
}

constexpr Rgba nul_white{255, 255, 255, 255};

// The pixels of a rectangle of the last frame, row by row.
std::vector<Rgba> nul_region(const Harness& h, int x, int y, int w, int ht) {
    std::vector<Rgba> pixels;
    for (int j = y; j < y + ht; ++j)
        for (int i = x; i < x + w; ++i) pixels.push_back(h.pixel(i, j));
    return pixels;
}

int nul_inked(const std::vector<Rgba>& pixels, Rgba background) {
    int count = 0;
    for (const Rgba& p : pixels) count += p == background ? 0 : 1;
    return count;
}

// Rows tall enough for two lines: the second line of "a\r\nb" stays in its own row.
constexpr unsigned nul_cell_w = 300, nul_row_h = 50, nul_text_size = 18;
// The height of a text's first line.
constexpr int nul_first_line = nul_text_size + 2;

// Per case a row of two cells in a table, as the pages build theirs: the left one shows
// `left(case)`, editable or not, the right one `right(case)`; under a capture or drawn live.
struct NulTextTable {
    std::shared_ptr<BoxComponent> frame;
    std::shared_ptr<CaptureComponent> capture;
    std::shared_ptr<TableComponent> table;
    std::vector<std::shared_ptr<BoxTextComponent>> left, right;

    template <class Left, class Right>
    ChildGenerator build(kiv::gui::MOD mod, bool captured, bool editable, Left left_text,
                         Right right_text) {
        const auto& cases = nul_text_cases();
        frame = std::make_shared<BoxComponent>(mod, 2 * nul_cell_w, height(), 0, 0, 0, 255,
                                               kiv::gui::box::TOP_LEFT);
        if (captured) capture = std::make_shared<CaptureComponent>(mod);
        std::list<TrComponent> rows;
        for (const auto& c : cases) {
            left.push_back(cell(mod, editable, left_text(c)));
            right.push_back(cell(mod, false, right_text(c)));
            std::list<TdComponent> cells;
            cells.emplace_back(mod, ChildGenerator(*left.back()));
            cells.emplace_back(mod, ChildGenerator(*right.back()));
            rows.emplace_back(mod, std::move(cells));
        }
        table = std::make_shared<TableComponent>(
            mod, nul_row_h, std::vector<unsigned>{nul_cell_w, nul_cell_w}, std::move(rows));
        return ChildGenerator(Scene(mod, [this](Scene& s) {
            s.append_child(frame.get());
            Component* holder = frame.get();
            if (capture) {
                frame->append_child(capture.get());
                holder = capture.get();
            }
            holder->append_child(table.get());
        }));
    }
    static unsigned height() { return static_cast<unsigned>(nul_text_cases().size()) * nul_row_h; }
    static int row_y(std::size_t row) { return static_cast<int>(row * nul_row_h); }
    // The cells' white boxes, one pixel less than their column and row.
    static std::vector<Rgba> left_of(const Harness& h, std::size_t row) {
        return nul_region(h, 0, row_y(row), nul_cell_w - 1, nul_row_h - 1);
    }
    static std::vector<Rgba> right_of(const Harness& h, std::size_t row) {
        return nul_region(h, nul_cell_w, row_y(row), nul_cell_w - 1, nul_row_h - 1);
    }
    // The first lines of a row's texts (centred in their boxes): the strips a captured text
    // paints before its glyphs. A second line ("a\r\nb") is painted over its earlier picture
    // when the text changes, which a text painted once does not show.
    bool first_lines_alike(const Harness& h, std::size_t row) const {
        const int y = left[row]->get_text()->y;
        return nul_region(h, 0, y, nul_cell_w - 1, nul_first_line) ==
               nul_region(h, nul_cell_w, y, nul_cell_w - 1, nul_first_line);
    }
    // A spot on the row's left text.
    int text_y(std::size_t row) const { return left[row]->get_text()->y + nul_first_line / 2; }

  private:
    static std::shared_ptr<BoxTextComponent> cell(kiv::gui::MOD mod, bool editable,
                                                  std::string text) {
        return std::make_shared<BoxTextComponent>(mod, nul_cell_w - 1, nul_row_h - 1, 255, 255, 255,
                                                  255, kiv::gui::box::MIDDLE_LEFT, editable,
                                                  std::move(text), nul_text_size, 0, 0, 0);
    }
};

}  // namespace

TEST(NulTextFont, TheShippedFontHasTheMark) {
    ASSERT_EQ(kiv::gui::nul_mark.size(), 3u);
    const auto byte = [](std::size_t i) {
        return static_cast<Uint32>(static_cast<unsigned char>(kiv::gui::nul_mark[i]));
    };
    const Uint32 mark = (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    EXPECT_EQ(mark, 0x2400u);
    Harness h;
    int shipped = 0;
    for (const auto& [key, font] : h.engine().fonts) {
        shipped += key.rfind(KIV_DEFAULT_FONT, 0) == 0 ? 1 : 0;
        EXPECT_TRUE(TTF_FontHasGlyph(font.get(), mark)) << key;
    }
    EXPECT_GT(shipped, 0);
}

// A captured table as the pages build theirs (the capturer's path): the service's text in the
// left column, the text a user must see in the right one.
TEST(NulTextCell, ACapturedCellDrawsEachNulAsTheMark) {
    const auto& cases = nul_text_cases();
    Harness h;
    NulTextTable scene;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            return scene.build(
                mod, true, false, [](const NulTextCase& c) { return c.text; },
                [](const NulTextCase& c) { return c.drawn; });
        },
        2 * nul_cell_w, NulTextTable::height());
    // the capture is queued in the first frames and painted over the next ones
    h.step(2);
    h.settle();
    h.step();
    h.screenshot("nul_text_cells.png");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto sent = NulTextTable::left_of(h, i);
        EXPECT_GT(nul_inked(sent, nul_white), 20) << cases[i].name;
        EXPECT_TRUE(sent == NulTextTable::right_of(h, i)) << cases[i].name;
        // the record keeps the service's bytes; only the picture has the mark
        EXPECT_EQ(scene.left[i]->get_text()->captured_text, cases[i].text) << cases[i].name;
    }
}

// A tooltip (the hover drawer's path): with the service's text it looks as with the mark in
// place of each NUL, box, wrap and place included (they follow the width estimate).
TEST(NulTextTooltip, ATooltipDrawsEachNulAsTheMark) {
    constexpr Rgba ground{200, 200, 200, 255};
    constexpr Rgba tip_box{250, 250, 210, 255};
    Harness h;
    std::optional<HoverComponent> tip;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            kiv::screen::Panel item(mod, 20, 20, 120, 32, 160, 160, 220, 255);
            tip.emplace(mod, "-", 18, tip_box.r, tip_box.g, tip_box.b, 255, 20, 20, 20,
                        kiv::gui::hover::BELOW);
            item.add(*tip);
            return ChildGenerator(item);
        },
        640, 160, ground);
    // the pointer leaves and comes back for each text, so that frames run to show it
    const auto shown_with = [&](const std::string& text) {
        kiv::screen::point_at(h, 400, 10);
        tip->get_view()->text = text;
        kiv::screen::point_at(h, 60, 30);
        EXPECT_TRUE(kiv::screen::step_until(
            h, [&] { return nul_inked(nul_region(h, 0, 52, 640, 108), ground) > 0; }, 30));
        return nul_region(h, 0, 0, 640, 160);
    };
    for (const auto& c : nul_text_cases()) {
        const auto sent = shown_with(c.text);
        if (c.text == "a\0\0\0b"s) h.screenshot("nul_text_tooltip.png");
        if (c.text == "\0"s) h.screenshot("nul_text_tooltip_only.png");
        const auto seen = shown_with(c.drawn);
        // glyph pixels in the tooltip: what is below the item and neither ground nor box
        int ink = 0;
        for (auto p = sent.begin() + 52 * 640; p != sent.end(); ++p)
            ink += *p != ground && *p != tip_box ? 1 : 0;
        EXPECT_GT(ink, 5) << c.name;
        EXPECT_TRUE(sent == seen) << c.name;
    }
}

// An editable text with its caret, drawn live (the text drawer's path) and under a capture:
// focused on the service's text it looks like the text with the marks and the caret mark.
namespace {
// What a focused entry of a one-line cell shows: its text and the caret mark, or, when they do
// not fit (or the caret lies past a line break), the ellipsis and the end of the caret's line.
std::string focused_drawn(const NulTextCase& c) {
    if (c.text == "a\r\nb") return "\u2026b|";
    // 299 pixels hold the ellipsis (18) and 31 one-byte characters (9 each), the mark one of them
    if (c.text == std::string(120, 'x')) return "\u2026" + std::string(30, 'x') + "|";
    return c.drawn + "|";
}
}  // namespace

TEST(NulTextEntry, AFocusedEntryDrawsEachNulAsTheMarkBesideItsCaret) {
    const auto& cases = nul_text_cases();
    for (const bool captured : {false, true}) {
        Harness h;
        NulTextTable scene;
        h.set_root(
            [&](kiv::gui::MOD mod) {
                return scene.build(
                    mod, captured, true, [](const NulTextCase& c) { return c.text; },
                    focused_drawn);
            },
            2 * nul_cell_w, NulTextTable::height());
        h.step(2);
        h.settle();
        std::size_t in_a_row = 0;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            if (cases[i].text == "a\0\0\0b"s) in_a_row = i;
            h.click(20, scene.text_y(i));
            EXPECT_EQ(scene.left[i]->get_text()->caret,
                      static_cast<std::int32_t>(cases[i].text.size()))
                << cases[i].name;
            EXPECT_TRUE(kiv::screen::step_until(
                h, [&] { return scene.first_lines_alike(h, i); }, 30))
                << cases[i].name << (captured ? ", captured" : ", live");
        }
        // LEFT over the "b", then BACKSPACE takes one NUL: the caret counts bytes of the text
        h.click(20, scene.text_y(in_a_row));
        scene.right[in_a_row]->get_text()->text = "a\u2400\u2400|b";
        h.key(SDLK_LEFT);
        h.step();
        h.key(SDLK_BACKSPACE);
        const auto* field = scene.left[in_a_row]->get_text();
        EXPECT_TRUE(kiv::screen::step_until(
            h, [&] { return scene.first_lines_alike(h, in_a_row); }, 30))
            << (captured ? "captured" : "live");
        EXPECT_EQ(field->text, "a\0\0b"s);
        EXPECT_EQ(field->caret, 3);
        h.screenshot(captured ? "nul_text_entry_captured.png" : "nul_text_entry_live.png");
    }
}

// SDL takes a window title as a C string: a NUL left in it would end the title there. The title
// a window is made with, and the one with the frame rate that every frame sets, show the mark.
TEST(NulTextWindowTitle, TheWindowTitleShowsEachNulAsTheMark) {
    Harness h;
    const std::string title = "\0勘定\0\0科目"s;
    const std::string shown = "\u2400勘定\u2400\u2400科目";

    // made outright: the first frame would set its title with the frame rate at once
    h.engine().createWindow("nul title", title, "brand.png", 120, 80, SDL_Engine::window_flags);
    EXPECT_EQ(std::string(SDL_GetWindowTitle(h.engine().getWindow("nul title"))), shown);
    h.engine().destroyWindow("nul title");

    std::optional<WindowComponent> titled;
    h.set_root([&](kiv::gui::MOD mod) {
        titled.emplace(mod, 200, 100, 0, 80, 0, 255);
        titled->get_view()->title = title;
        return ChildGenerator(*titled);
    });
    h.step(3);
    const std::string framed = SDL_GetWindowTitle(h.sdl_window(titled->get_id()));
    ASSERT_EQ(framed.rfind(shown + " fps(", 0), 0u) << framed;
    EXPECT_EQ(framed.back(), ')') << framed;
    // only the title handed to SDL has the mark
    EXPECT_EQ(titled->get_view()->title, title);
}
