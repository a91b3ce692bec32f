// Boxes, texts, boxes with text, clicks and tables on a real (headless) frame loop.
#include <gtest/gtest.h>

#include <mutex>
#include <sstream>
#include <thread>

#include "atoms_scene.hpp"
#include "gui/components/atoms/box/box_component.hpp"
#include "gui/components/atoms/box_text/box_text_component.hpp"
#include "gui/components/atoms/click/click_component.hpp"
#include "gui/components/atoms/text/text_component.hpp"
#include "gui/theme.hpp"
#include "harness.hpp"

using kiv::screen::Harness;
using kiv::screen::Rgba;
using kiv::screen::Scene;
namespace box = kiv::gui::box;

namespace {
// The paragraph for the wrapping test: a long run of Japanese with no spaces, so any line breaks
// must come from the 200-pixel width and not from word gaps.
const std::string japanese = "勘定科目の一覧を表示します。仕訳を入力してください。";
}

// Builds one 51 x 31 child for each of the nine box::POS values, cast from 0 to 8, inside a 301 x
// 201 parent. The odd sizes make every centring halve an odd difference, so an off-by-one in the
// rounding moves a box and fails the position checks.
TEST(BoxAtom, NineAnchorsPlaceBoxesOfOddSizes) {
    Harness h;
    std::vector<std::shared_ptr<BoxComponent>> boxes;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            // Centred in the 401 x 301 window, the parent's corner lands at ((401 - 301) / 2, (301
            // - 201) / 2) = (50, 50), the origin used by the checks below.
            auto parent =
                std::make_shared<BoxComponent>(mod, 301, 201, 80, 80, 80, 255, box::CENTER);
            // The green channel 40 + 20 * pos runs from 40 to 200, so each box has its own colour
            // that fits in a byte and the pixel check can tell which box was drawn where.
            for (int pos = 0; pos < 9; ++pos) {
                boxes.push_back(std::make_shared<BoxComponent>(mod, 51, 31, 200, 40 + 20 * pos, 40,
                                                               255, static_cast<box::POS>(pos)));
            }
            // The lambda copies parent and the vector of shared pointers, and attaches the holder
            // before its children, as a widget would.
            return ChildGenerator(Scene(mod, [parent, boxes](Scene& s) {
                s.append_child(parent.get());
                for (const auto& b : boxes) parent->append_child(b.get());
            }));
        },
        401, 301);
    h.step(2);
    // the parent lies at (50, 50) in a 401 x 301 window
    const int left = 50, top = 50;
    // Expected offsets inside the parent: column 0, (301 - 51) / 2 = 125 or 301 - 51 = 250, and
    // row 0, (201 - 31) / 2 = 85 or 201 - 31 = 170. pos % 3 picks the column and pos / 3 the row.
    const int xs[] = {0, 150 - 25, 250}, ys[] = {0, 100 - 15, 170};
    for (int pos = 0; pos < 9; ++pos) {
        const auto* v = boxes[pos]->get_view();
        EXPECT_EQ(v->x, left + xs[pos % 3]) << pos;
        EXPECT_EQ(v->y, top + ys[pos / 3]) << pos;
        // (25, 15) is the middle of a 51 x 31 box, so the sampled pixel must carry that box's own
        // colour and not a neighbour's or the parent's.
        EXPECT_EQ(h.pixel(v->x + 25, v->y + 15), (Rgba{200, std::uint8_t(40 + 20 * pos), 40, 255}))
            << pos;
    }
    h.screenshot("atoms_box_anchors.png");
}

namespace {
// Counts the pixels of a rectangle that differ from a background colour.
int inked(const Harness& h, int x, int y, int w, int ht, Rgba background) {
    int count = 0;
    for (int j = y; j < y + ht; ++j)
        for (int i = x; i < x + w; ++i) count += h.pixel(i, j) == background ? 0 : 1;
    return count;
}
}  // namespace

TEST(TextAtom, JapaneseTextInTheShippedFontWrapsAtItsWidth) {
    Harness h;
    // The theme supplies the row height and the font sizes, so the label is drawn at the sizes the
    // application uses.
    const kiv::gui::ClassicTheme theme;
    std::shared_ptr<BoxTextComponent> label;
    std::shared_ptr<TextComponent> paragraph;
    std::shared_ptr<BoxComponent> paragraph_box;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            // The label is 600 pixels wide and not editable (the false argument), and sits at the
            // window's top left.
            label = std::make_shared<BoxTextComponent>(
                mod, 600, theme.table_row_h, 255, 255, 255, 255, box::TOP_LEFT, false,
                "勘定科目 仕訳 摘要", theme.font_sizes[1], 0, 0, 0);
            // The 200 x 150 box holds the paragraph at the bottom left, so the text's width comes
            // from the box, as the check on block->w shows.
            paragraph_box =
                std::make_shared<BoxComponent>(mod, 200, 150, 255, 255, 255, 255, box::BOTTOM_LEFT);
            paragraph =
                std::make_shared<TextComponent>(mod, false, japanese, theme.font_sizes[2], 0, 0, 0);
            return ChildGenerator(Scene(mod, [&](Scene& s) {
                s.append_child(label.get());
                s.append_child(paragraph_box.get());
                paragraph_box->append_child(paragraph.get());
            }));
        },
        640, 400);
    h.step(2);
    const Rgba white{255, 255, 255, 255};
    const auto* line = label->get_text();
    // The label must use the font the build ships, KIV_DEFAULT_FONT.
    EXPECT_EQ(line->font, KIV_DEFAULT_FONT);
    // More than 200 non-white pixels in the label's first 200 pixels shows that the font actually
    // drew glyphs for the Japanese words.
    EXPECT_GT(inked(h, line->x, line->y, 200, line->h, white), 200);
    // wrapped at 200 pixels: several lines, nothing to the right of the box
    const auto* block = paragraph->get_text();
    EXPECT_EQ(block->w, 200U);
    EXPECT_GT(inked(h, block->x, block->y + 2 * 22, 200, 20, white), 50);
    // The 40-pixel strip just right of the box must keep the window's 40, 40, 40 background
    // everywhere, so no glyph spills past the wrap width.
    EXPECT_EQ(inked(h, block->x + 200, block->y, 40, 150, Rgba{40, 40, 40, 255}), 0);
    h.screenshot("atoms_text_japanese.png");
}

// "あい" is two kana of three UTF-8 bytes each, six bytes in all, so masked it must look exactly
// like "******". The second text sits at the bottom left of the 60-pixel window, 60 - 24 = 36
// pixels lower.
TEST(TextAtom, MaskedTextShowsOneStarPerByte) {
    Harness h;
    std::shared_ptr<BoxTextComponent> masked, stars;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            masked = std::make_shared<BoxTextComponent>(mod, 300, 24, 255, 255, 255, 255,
                                                        box::TOP_LEFT, false, "あい", 22, 0, 0, 0);
            stars = std::make_shared<BoxTextComponent>(
                mod, 300, 24, 255, 255, 255, 255, box::BOTTOM_LEFT, false, "******", 22, 0, 0, 0);
            return ChildGenerator(Scene(mod, [&](Scene& s) {
                s.append_child(masked.get());
                s.append_child(stars.get());
            }));
        },
        300, 60);
    // The flag is set before the first step, so the very first frame is already drawn masked.
    masked->get_text()->masked = true;
    h.step(2);
    // ASSERT stops at the first differing pixel instead of reporting up to 7200 failures.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 300; ++x) ASSERT_EQ(h.pixel(x, y), h.pixel(x, y + 36)) << x << "," << y;
    // Two blank rows would also match each other, so this checks that the masked row really shows
    // stars.
    EXPECT_GT(inked(h, 0, 0, 300, 24, Rgba{255, 255, 255, 255}), 30);
    h.screenshot("atoms_text_masked.png");
}

TEST(ClickAtom, RunsItsActionOncePerPressInsideItsBoxOnly) {
    Harness h;
    int clicks = 0;
    std::shared_ptr<BoxComponent> button;
    std::shared_ptr<ClickComponent> click;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            // The 120 x 40 button centred in 320 x 240 has its corner at (100, 100). The click
            // area fills it, as the two ASSERTs check.
            button = std::make_shared<BoxComponent>(mod, 120, 40, 200, 200, 200, 255, box::CENTER);
            click = std::make_shared<ClickComponent>(mod, [&clicks] { ++clicks; });
            return ChildGenerator(Scene(mod, [&](Scene& s) {
                s.append_child(button.get());
                button->append_child(click.get());
            }));
        },
        320, 240);
    h.step();
    const auto* area = click->get_view();
    ASSERT_EQ(area->x, 100);
    ASSERT_EQ(area->y, 100);
    struct Case {
        int x, y;
        int expected;
    };
    // The hit area includes both edges: x from 100 to 220 and y from 100 to 140 count, while 99
    // and 141 just miss, and (10, 10) is far outside.
    const Case cases[] = {{160, 120, 1}, {100, 100, 1}, {220, 140, 1},
                          {99, 120, 0},  {160, 141, 0}, {10, 10, 0}};
    for (const auto& c : cases) {
        // Reset before each case so a click counted in one case can't leak into the next.
        clicks = 0;
        h.click(c.x, c.y);
        h.step(2);
        EXPECT_EQ(clicks, c.expected) << c.x << "," << c.y;
    }
    // press and release within one frame are still a click
    clicks = 0;
    // Both events are queued before a single step, so they reach the same frame.
    h.press(160, 120);
    h.release(160, 120);
    h.step(2);
    EXPECT_EQ(clicks, 1);
}

namespace {
// One scripted input: TEXT uses text, EDIT uses text, start and length, KEY uses key, and PRESS
// uses none, standing for a press outside the field.
struct EntryStep {
    enum Kind { TEXT, EDIT, KEY, PRESS } kind;
    std::string text = "";
    int start = 0;
    int length = 0;
    SDL_Keycode key = 0;
};
// A case's expected result: the field's text, its caret as a byte offset (-1 when unfocused) and
// its pending composition.
struct EntryCase {
    const char* name;
    std::string initial;
    std::vector<EntryStep> steps;
    std::string text;
    std::int32_t caret;
    std::string composition;
};
}  // namespace

TEST(TextEntryOnScreen, FocusOnPressThenPushedInputByTheRules) {
    using K = EntryStep;
    // あ spelled as its three UTF-8 bytes, so the byte counts in the cases can be read off
    // directly.
    const std::string a = "\xE3\x81\x82";  // あ
    // Carets count bytes: "仕訳" gives 6 and "ab蚊" gives 2 + 3 = 5. In "left then insert" the caret
    // starts at 5, one left steps over b to 4, the next over あ to 1, and x lands there, moving it
    // to 2. A press elsewhere clears the composition and focus, so the later x is ignored and the
    // caret is -1.
    const EntryCase cases[] = {
        {"typing appends", "ab", {{K::TEXT, "c"}}, "abc", 3, ""},
        {"japanese commit", "", {{K::TEXT, "仕訳"}}, "仕訳", 6, ""},
        {"backspace one code point",
         "",
         {{K::TEXT, a},
          {K::TEXT, "b"},
          {K::KEY, "", 0, 0, SDLK_BACKSPACE},
          {K::KEY, "", 0, 0, SDLK_BACKSPACE}},
         "",
         0,
         ""},
        {"backspace after kana+b", a + "b", {{K::KEY, "", 0, 0, SDLK_BACKSPACE}}, a, 3, ""},
        {"left then insert",
         "a" + a + "b",
         {{K::KEY, "", 0, 0, SDLK_LEFT}, {K::KEY, "", 0, 0, SDLK_LEFT}, {K::TEXT, "x"}},
         "ax" + a + "b",
         2,
         ""},
        {"right at the end stays", "ab", {{K::KEY, "", 0, 0, SDLK_RIGHT}}, "ab", 2, ""},
        {"composition shown", "ab", {{K::EDIT, "かな", 2, 0}}, "ab", 2, "かな"},
        {"commit replaces composition",
         "ab",
         {{K::EDIT, "か", 1, 0}, {K::TEXT, "蚊"}},
         "ab蚊",
         5,
         ""},
        {"space dropped", "ab", {{K::TEXT, " "}}, "ab", 2, ""},
        {"press elsewhere drops focus",
         "ab",
         {{K::EDIT, "か", 1, 0}, {K::PRESS}, {K::TEXT, "x"}},
         "ab",
         -1,
         ""},
    };
    // Each case gets a fresh harness, so focus and text from one case never reach another.
    for (const auto& c : cases) {
        Harness h;
        std::shared_ptr<BoxTextComponent> field;
        std::shared_ptr<BoxComponent> other;
        std::shared_ptr<ClickComponent> other_click;
        h.set_root(
            [&](kiv::gui::MOD mod) {
                field = std::make_shared<BoxTextComponent>(
                    mod, 300, 30, 255, 255, 255, 255, box::TOP_LEFT, true, c.initial, 22, 0, 0, 0);
                // The 50 x 50 box at the bottom right of the 400 x 200 window covers 350 to 400 by
                // 150 to 200, so the PRESS click at (375, 175) lands on its click area.
                other =
                    std::make_shared<BoxComponent>(mod, 50, 50, 90, 90, 90, 255, box::BOTTOM_RIGHT);
                other_click = std::make_shared<ClickComponent>(mod, [] {});
                return ChildGenerator(Scene(mod, [&](Scene& s) {
                    s.append_child(field.get());
                    s.append_child(other.get());
                    other->append_child(other_click.get());
                }));
            },
            400, 200);
        h.step();
        // A click inside the field focuses it and puts the caret at the end of the initial text,
        // as the ASSERT requires.
        h.click(20, 15);
        ASSERT_EQ(field->get_text()->caret, static_cast<std::int32_t>(c.initial.size())) << c.name;
        for (const auto& s : c.steps) {
            switch (s.kind) {
                case K::TEXT:
                    h.text(s.text);
                    break;
                case K::EDIT:
                    h.editing(s.text, s.start, s.length);
                    break;
                case K::KEY:
                    h.key(s.key);
                    break;
                case K::PRESS:
                    h.click(375, 175);
                    break;
            }
            // One step after each event, unlike the next test, which queues them all for one
            // frame.
            h.step();
        }
        EXPECT_EQ(field->get_text()->text, c.text) << c.name;
        EXPECT_EQ(field->get_text()->caret, c.caret) << c.name;
        EXPECT_EQ(field->get_text()->composition, c.composition) << c.name;
    }
}

// Fast typing: several keys and texts reach the event pump within one frame, and each of them
// is applied, in the order it came.
TEST(TextEntryOnScreen, EveryKeyAndTextOfOneFrameIsApplied) {
    using K = EntryStep;
    // In "five mixed", 仕 (3 bytes) and a put the caret at 4, left moves it to 3, the space is
    // dropped, and b goes in at 3, giving "仕ba" with the caret at 4. In "backspaces", abc becomes
    // a (caret 1), x makes ax (2), right stays at the end, and left gives 1.
    const EntryCase cases[] = {
        {"five mixed",
         "",
         {{K::TEXT, "仕"},
          {K::TEXT, "a"},
          {K::KEY, "", 0, 0, SDLK_LEFT},
          {K::TEXT, " "},  // still typed as nothing
          {K::TEXT, "b"}},
         "仕ba",
         4,
         ""},
        {"ten letters",
         "",
         {{K::TEXT, "a"},
          {K::TEXT, "b"},
          {K::TEXT, "c"},
          {K::TEXT, "d"},
          {K::TEXT, "e"},
          {K::TEXT, "f"},
          {K::TEXT, "g"},
          {K::TEXT, "h"},
          {K::TEXT, "i"},
          {K::TEXT, "j"}},
         "abcdefghij",
         10,
         ""},
        {"backspaces in a row",
         "abc",
         {{K::KEY, "", 0, 0, SDLK_BACKSPACE},
          {K::KEY, "", 0, 0, SDLK_BACKSPACE},
          {K::TEXT, "x"},
          {K::KEY, "", 0, 0, SDLK_RIGHT},
          {K::KEY, "", 0, 0, SDLK_LEFT}},
         "ax",
         1,
         ""},
        {"mode between letters",
         "",
         {{K::TEXT, "a"}, {K::KEY, "", 0, 0, SDLK_MODE}, {K::TEXT, "b"}},
         "ab",
         2,
         ""},
    };
    for (const auto& c : cases) {
        Harness h;
        std::shared_ptr<BoxTextComponent> field;
        h.set_root(
            [&](kiv::gui::MOD mod) {
                field = std::make_shared<BoxTextComponent>(
                    mod, 300, 30, 255, 255, 255, 255, box::TOP_LEFT, true, c.initial, 22, 0, 0, 0);
                return ChildGenerator(Scene(mod, [&](Scene& s) { s.append_child(field.get()); }));
            },
            400, 100);
        h.step();
        h.click(20, 15);
        ASSERT_EQ(field->get_text()->caret, static_cast<std::int32_t>(c.initial.size())) << c.name;
        // Every event is queued before any step, so all of them reach the event pump within one
        // frame.
        for (const auto& s : c.steps) {
            if (s.kind == K::TEXT) h.text(s.text);
            if (s.kind == K::KEY) h.key(s.key);
        }
        h.step(2);
        EXPECT_EQ(field->get_text()->text, c.text) << c.name;
        EXPECT_EQ(field->get_text()->caret, c.caret) << c.name;
        EXPECT_EQ(field->get_text()->composition, c.composition) << c.name;
    }
}

TEST(TextEntryOnScreen, CaretAndCompositionAreDrawn) {
    Harness h;
    std::shared_ptr<BoxTextComponent> field;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            field = std::make_shared<BoxTextComponent>(mod, 400, 30, 255, 255, 255, 255,
                                                       box::CENTER, true, "仕訳帳", 22, 0, 0, 0);
            return ChildGenerator(Scene(mod, [&](Scene& s) { s.append_child(field.get()); }));
        },
        480, 120);
    h.step();
    const auto* text = field->get_text();
    const Rgba white{255, 255, 255, 255};
    // Ink of the unfocused field, the baseline that the focused drawing must exceed.
    const int unfocused = inked(h, text->x, text->y, 400, 22, white);
    h.click(text->x + 10, text->y + 5);
    h.editing("かんじょう", 5, 0);
    h.step();
    EXPECT_EQ(text->composition, "かんじょう");
    // the composition and the caret mark follow the text
    EXPECT_GT(inked(h, text->x + 3 * 22, text->y, 400 - 3 * 22, 22, white), 100);
    // More ink than before focus means the caret mark and the composition were added to the
    // drawing.
    EXPECT_GT(inked(h, text->x, text->y, 400, 22, white), unfocused);
    h.screenshot("atoms_text_composition.png");
}

TEST(TextAtom, ATextDestroyedWhileFocusedIsNeverTouchedAndItsTextureGoesOnce) {
    Harness h;
    std::shared_ptr<BoxTextComponent> field;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            field = std::make_shared<BoxTextComponent>(mod, 300, 30, 255, 255, 255, 255,
                                                       box::TOP_LEFT, true, "仕訳", 22, 0, 0, 0);
            // The lambda checks field for null, so a rebuild after field.reset() attaches nothing.
            return ChildGenerator(Scene(mod, [&field](Scene& s) {
                if (field) s.append_child(field.get());
            }));
        },
        400, 100);
    h.step();
    h.click(20, 15);
    // "仕訳" is 6 bytes, so focusing by the click leaves the caret at 6.
    ASSERT_EQ(field->get_text()->caret, 6);
    // A text's texture is keyed by the main window's name followed by the text's id.
    const std::string texture_key = h.main_window() + field->get_text()->id;
    EXPECT_TRUE(h.engine().textures.contains(texture_key));

    field.reset();  // the focused text goes with every copy of its component
    h.text("x");
    h.key(SDLK_BACKSPACE);
    h.step(2);
    // The events after the reset must leave the focus cleared rather than reach the destroyed
    // text.
    EXPECT_EQ(h.handler().getFocusNode(), nullptr);
    // its texture went with it, and only once
    EXPECT_FALSE(h.engine().textures.contains(texture_key));
}

TEST(TextAtom, ATextReleasedOnAnotherThreadLeavesItsTextureToTheMainThread) {
    Harness h;
    std::shared_ptr<BoxTextComponent> field;
    // Guards field between the Scene's configure on the main thread and the reset on the worker
    // thread.
    std::mutex field_mutex;
    h.set_root(
        [&](kiv::gui::MOD mod) {
            field = std::make_shared<BoxTextComponent>(mod, 300, 30, 255, 255, 255, 255,
                                                       box::TOP_LEFT, false, "摘要", 22, 0, 0, 0);
            return ChildGenerator(Scene(mod, [&](Scene& s) {
                std::lock_guard lock(field_mutex);
                if (field) s.append_child(field.get());
            }));
        },
        400, 100);
    h.step();
    const std::string texture_key = h.main_window() + field->get_text()->id;
    ASSERT_TRUE(h.engine().textures.contains(texture_key));

    // a page builder's thread drops the last copy while the main thread owns the map
    std::thread([&] {
        std::lock_guard lock(field_mutex);
        field.reset();
    }).join();
    // Just after the worker's release the texture is still in the map. Only the next main-thread
    // step removes it, as the following check shows.
    EXPECT_TRUE(h.engine().textures.contains(texture_key));
    h.step();
    EXPECT_FALSE(h.engine().textures.contains(texture_key));
}
