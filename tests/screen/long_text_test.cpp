// Names far longer than their boxes, drawn live: a cell, a label as wide as its width estimate
// (as a list's button is) and a tooltip show what their box holds, cut with the ellipsis, and
// no texture the engine holds is longer than a renderer on an X display can make (16,384):
// there, one such texture failing blanked whole pickers.
#include <SDL3_ttf/SDL_ttf.h>
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "atoms_scene.hpp"
#include "config/capture.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/capture/capture_component.hpp"
#include "gui/components/atoms/hover/hover_component.hpp"
#include "gui/components/atoms/table/table_component.hpp"
#include "gui/components/atoms/text/text_component.hpp"
#include "gui/drawer/sdl/text/fitted_text.hpp"
#include "gui/engine/sdl/sdl_engine.hpp"
#include "gui/text/text_fit.hpp"
#include "harness.hpp"
#include "hover_scroll_fixtures.hpp"

namespace {

using namespace kiv::screen;

constexpr Rgba long_blue{20, 40, 90, 255};
constexpr int long_size = 18;
constexpr int long_cell_w = 300;
// A label sized by the width estimate of 1,200 full-width characters.
constexpr unsigned long_label_w = 21600;
// The top of the item whose tooltip goes above it: the tooltip may take the 300 pixels above, not
// the window's 480.
constexpr int tip_item_y = 300;

std::string repeated(std::string_view character, std::size_t bytes) {
    std::string text;
    text.reserve(bytes);
    while (text.size() + character.size() <= bytes) text += character;
    return text;
}

struct LongName {
    const char* name;
    std::string_view character;
    std::size_t bytes;
};

// A cell and a reference that shows, whole, what the cell must show; a label as wide as its
// width estimate; and an item low in the window with the name as its tooltip above it.
struct LongTextScreen {
    Harness h;
    std::shared_ptr<TextComponent> cell, reference, label;
    std::shared_ptr<HoverComponent> tip;

    explicit LongTextScreen(const std::string& name) {
        h.set_root(
            [&](kiv::gui::MOD mod) {
                cell = std::make_shared<TextComponent>(mod, false, name, long_size, 255, 255, 255);
                reference =
                    std::make_shared<TextComponent>(mod, false, "", long_size, 255, 255, 255);
                label = std::make_shared<TextComponent>(mod, false, name, long_size, 255, 255, 255);
                tip = std::make_shared<HoverComponent>(mod, name, long_size, long_blue.r,
                                                       long_blue.g, long_blue.b, 255, 255, 255, 255,
                                                       kiv::gui::hover::ABOVE);
                Panel cell_box(mod, 20, 20, long_cell_w, 24, long_blue.r, long_blue.g, long_blue.b,
                               255);
                cell_box.add(*cell);
                Panel reference_box(mod, 20, 60, long_cell_w + 100, 24, long_blue.r, long_blue.g,
                                    long_blue.b, 255);
                reference_box.add(*reference);
                Panel label_box(mod, 20, 100, long_label_w, 24, long_blue.r, long_blue.g,
                                long_blue.b, 255);
                label_box.add(*label);
                Panel item(mod, 20, tip_item_y, 100, 5, 90, 90, 90, 255);
                item.add(*tip);
                Panel root(mod, 0, 0, 640, 480);
                root.add(cell_box).add(reference_box).add(label_box).add(item);
                return ChildGenerator(root);
            },
            640, 480);
        h.step(3);
    }

    TTF_Font* font() const { return h.engine().fonts.at(KIV_DEFAULT_FONT "18").get(); }
    int width_of(std::string_view text) const {
        return kiv::gui::sdl::FontMeasure(font()).width(text);
    }
    int line_height() const { return TTF_GetFontLineSkip(font()); }

    // Width and height of the texture the engine holds for a view.
    std::pair<float, float> texture_size(const std::string& view_id) const {
        float w = 0, ht = 0;
        for (const auto& [key, texture] : h.engine().textures)
            if (key.find(view_id) != std::string::npos) SDL_GetTextureSize(texture.get(), &w, &ht);
        return {w, ht};
    }

    // What a box of that width shows of a name of one repeated character: as many of them as
    // leave room for the ellipsis, then the ellipsis.
    std::string cut_to(int box, std::string_view character) const {
        const int fitting = (box - width_of(kiv::gui::text_fit::ellipsis)) / width_of(character);
        return repeated(character, fitting * character.size()) +
               std::string(kiv::gui::text_fit::ellipsis);
    }

    // Pixels of a rectangle of the last frame that are not the boxes' blue.
    int inked(int x0, int y0, int w, int ht) const {
        int n = 0;
        for (int y = y0; y < y0 + ht; ++y)
            for (int x = x0; x < x0 + w; ++x) n += !(h.pixel(x, y) == long_blue);
        return n;
    }

    // The pixels of a rectangle of the last frame, row by row.
    std::vector<Rgba> pixels(int x0, int y0, int w, int ht) const {
        std::vector<Rgba> found;
        for (int y = y0; y < y0 + ht; ++y)
            for (int x = x0; x < x0 + w; ++x) found.push_back(h.pixel(x, y));
        return found;
    }
};

}  // namespace

TEST(LongText, ANameLongerThanItsBoxShowsWhatFitsAndTheEllipsis) {
    const LongName names[] = {
        {"1,200 full-width characters", "\u52d8", 1200 * 3},
        {"a megabyte", "x", 1 << 20},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.name);
        const std::string name = repeated(n.character, n.bytes);
        LongTextScreen s(name);
        // The reference holds, whole, what the cell must show.
        const std::string expected = s.cut_to(long_cell_w, n.character);
        s.reference->get_text()->text = expected;
        // the pointer away from the tooltip's item (the last case may have left it there)
        point_at(s.h, 600, 10);

        EXPECT_LE(largest_texture_side(s.h.engine()), int(kiv::config::capture::max_side));
        EXPECT_LE(s.texture_size(s.cell->get_text()->id).first, long_cell_w);
        // the label is cut at the longest side, not at the window
        const auto [label_w, label_h] = s.texture_size(s.label->get_text()->id);
        EXPECT_GT(label_w, kiv::config::capture::max_side - 2 * s.width_of(n.character));
        EXPECT_LT(label_h, 2 * s.line_height());
        EXPECT_GT(s.inked(20, 20, long_cell_w, 24), 200);
        EXPECT_EQ(s.pixels(20, 20, long_cell_w, 24), s.pixels(20, 60, long_cell_w, 24));
        // the cell's ellipsis, which the tooltip's last line must end with
        const int mark_w = s.width_of(kiv::gui::text_fit::ellipsis);
        const auto mark = s.pixels(20 + s.width_of(expected) - mark_w, 60, mark_w, s.line_height());
        s.h.screenshot(std::string("long_text_cell_") + (n.bytes > 4000 ? "mb" : "1200") + ".png");

        // The tooltip's box is the room above its item: as many lines as that holds, none wider than the window less its margin, the last one ending with the
        // ellipsis, the whole tooltip inside the window.
        point_at(s.h, 60, tip_item_y + 2);
        EXPECT_LE(largest_texture_side(s.h.engine()), int(kiv::config::capture::max_side));
        const auto [tip_w, tip_h] = s.texture_size(s.tip->get_view()->id);
        const int lines = tip_item_y / s.line_height();
        ASSERT_LE(tip_w, 640 - 10);
        EXPECT_GE(tip_h, lines * s.line_height());
        ASSERT_LE(tip_h, tip_item_y);
        const int left = 630 - static_cast<int>(tip_w);
        const int last_line = tip_item_y - static_cast<int>(tip_h) + (lines - 1) * s.line_height();
        const std::string last = s.cut_to(630, n.character);
        const int mark_x = left + s.width_of(last) - s.width_of(kiv::gui::text_fit::ellipsis);
        EXPECT_EQ(s.pixels(mark_x, last_line, mark_w, s.line_height()), mark);
        EXPECT_NE(s.pixels(mark_x - mark_w, last_line, mark_w, s.line_height()), mark);
        s.h.screenshot(std::string("long_text_tooltip_") + (n.bytes > 4000 ? "mb" : "1200") +
                       ".png");
    }
}

TEST(LongText, ATextureIsCutToTheRenderersLongestSide) {
    Harness h;
    h.set_root([](kiv::gui::MOD mod) { return ChildGenerator(Panel(mod, 0, 0, 10, 10)); }, 64, 64);
    h.step();
    SDL_Renderer* renderer = h.engine().findRenderer(h.main_window());
    ASSERT_NE(renderer, nullptr);
    const kiv::gui::sdl::SurfaceHandle surface(SDL_CreateSurface(100, 50, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(SDL_FillSurfaceRect(surface.get(), nullptr, 0xFFFFFFFF));
    struct Case {
        std::uint32_t side;
        int w, h;
    };
    for (const Case& c : {Case{40, 40, 40}, Case{60, 60, 50}, Case{16384, 100, 50}}) {
        const auto made = kiv::gui::sdl::texture_within(renderer, surface.get(), c.side);
        ASSERT_NE(made.texture, nullptr) << c.side;
        float w = 0, ht = 0;
        SDL_GetTextureSize(made.texture, &w, &ht);
        EXPECT_EQ(int(w), c.w) << c.side;
        EXPECT_EQ(int(ht), c.h) << c.side;
        EXPECT_EQ(made.w, c.w) << c.side;
        EXPECT_EQ(made.h, c.h) << c.side;
        SDL_DestroyTexture(made.texture);
    }
}

TEST(LongText, TheShippedFontHasTheEllipsis) {
    Harness h;
    int shipped = 0;
    for (const auto& [key, font] : h.engine().fonts) {
        if (key.rfind(KIV_DEFAULT_FONT, 0) != 0) continue;
        ++shipped;
        EXPECT_TRUE(TTF_FontHasGlyph(font.get(), 0x2026)) << key;
    }
    EXPECT_GT(shipped, 0);
}

// A code that does not fit its captured cell never reads as another: 123456 in a cell of four
// digits shows "12…", and 1234 stays 1234. The right column shows the same texts whole.
TEST(LongText, ACapturedCellThatCutsACodeShowsTheEllipsis) {
    const int digits = 4 * 9;  // four digits of the shipped font at 18
    const std::pair<std::string, std::string> rows[] = {
        {"1234", "1234"},
        {"123456", "12\u2026"},
        {"12345", "12\u2026"},
    };
    Harness h;
    std::shared_ptr<BoxComponent> frame;
    std::shared_ptr<CaptureComponent> capture;
    std::shared_ptr<TableComponent> table;
    std::vector<std::shared_ptr<BoxTextComponent>> cells;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            frame = std::make_shared<BoxComponent>(mod, 200, 100, 0, 0, 0, 255,
                                                   kiv::gui::box::TOP_LEFT);
            capture = std::make_shared<CaptureComponent>(mod);
            std::list<TrComponent> trs;
            for (const auto& [shown, whole] : rows) {
                std::list<TdComponent> tds;
                for (const auto& [text, w] : {std::pair{shown, digits}, std::pair{whole, 99}}) {
                    cells.push_back(std::make_shared<BoxTextComponent>(
                        mod, w, 23, 255, 255, 255, 255, kiv::gui::box::MIDDLE_LEFT, false, text, 18,
                        0, 0, 0));
                    tds.emplace_back(mod, ChildGenerator(*cells.back()));
                }
                trs.emplace_back(mod, std::move(tds));
            }
            table = std::make_shared<TableComponent>(
                mod, 24, std::vector<unsigned>{unsigned(digits) + 1, 100}, std::move(trs));
            return ChildGenerator(Scene(mod, [&](Scene& s) {
                s.append_child(frame.get());
                frame->append_child(capture.get());
                capture->append_child(table.get());
            }));
        },
        200, 100);
    h.step(3);
    h.settle();
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        const auto* cut = cells[2 * row]->get_text();
        const auto* whole = cells[2 * row + 1]->get_text();
        std::vector<Rgba> shown, expected;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < digits; ++x) {
                shown.push_back(h.pixel(cut->x + x, cut->y + y));
                expected.push_back(h.pixel(whole->x + x, whole->y + y));
            }
        EXPECT_EQ(shown, expected) << rows[row].first;
    }
    h.screenshot("long_text_captured_codes.png");
}
