// The start's font check over real fonts opened from memory at the smallest theme size: the
// shipped font whole, with zeros over part of its file (the font library then reads empty
// glyphs and says nothing), and a font without Japanese.
#include "gui/engine/sdl/font_sample.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "gui/engine/sdl/sdl_owned.hpp"
#include "temp_folder.hpp"

namespace {

using kiv::gui::sdl::font_sample_fault;
using kiv::gui::sdl::picture_ink;
using kiv::gui::sdl::PictureInk;
using kiv::gui::sdl::SurfaceHandle;

// A font file's bytes, its length kept and zeros from `from` to `to` per mille of it.
std::string zeroed_font(std::string bytes, std::size_t from, std::size_t to = 1000) {
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() * from / 1000),
              bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() * to / 1000), '\0');
    return bytes;
}

// A font opened from bytes, which the font library reads as it draws: they live as long as it.
class FontSampleFont {
  public:
    explicit FontSampleFont(std::string bytes) : bytes_(std::move(bytes)) {
        font_.reset(TTF_OpenFontIO(SDL_IOFromConstMem(bytes_.data(), bytes_.size()), true, 16.0f));
    }
    TTF_Font* get() const { return font_.get(); }

  private:
    std::string bytes_;
    kiv::gui::sdl::FontHandle font_;
};

class FontSampleCheck : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(TTF_Init()) << SDL_GetError(); }
    void TearDown() override { TTF_Quit(); }
};

}  // namespace

TEST_F(FontSampleCheck, EndsAtTheFirstCharacterOfAKindTheFontLacksOrDrawsNothingOf) {
    const std::string shipped = kiv::test::read_file(KIV_FONT_FILE);
    ASSERT_FALSE(shipped.empty()) << KIV_FONT_FILE;
    struct Case {
        const char* what;
        std::string bytes;
        // what the reason begins with; empty when the font draws every kind
        std::string reason;
    };
    const std::vector<Case> cases{
        {"the shipped font", shipped, ""},
        // its digits draw, no kana or kanji does
        {"zeros from 10 %", zeroed_font(shipped, 100), "draws nothing of kana: か U+304B, "},
        // kana and the first kanji draw; a kanji that does not is enough
        {"zeros from 50 %", zeroed_font(shipped, 500), "draws nothing of kanji: "},
        // the digits' outlines lie there, the kana's and kanji's after it
        {"zeros from 5.5 to 6 %", zeroed_font(shipped, 55, 60),
         "draws nothing of digits: 0 U+0030, "},
        // its digits draw, its kana and kanji would be boxes
        {"a font without Japanese", kiv::test::read_file(KIV_LATIN_FONT_FILE),
         "lacks kana: か U+304B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.bytes.empty());
        const FontSampleFont font(c.bytes);
        ASSERT_NE(font.get(), nullptr) << SDL_GetError();
        const std::string fault = font_sample_fault(font.get());
        if (c.reason.empty()) {
            EXPECT_EQ(fault, "");
        } else {
            EXPECT_EQ(fault.substr(0, c.reason.size()), c.reason) << fault;
        }
    }
}

// A picture that cannot be read is told apart from an empty one, with SDL's reason.
TEST(FontSamplePicture, TellsInkNoInkAndAPictureThatCannotBeRead) {
    const SurfaceHandle empty(SDL_CreateSurface(5, 3, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(empty && SDL_ClearSurface(empty.get(), 1, 1, 1, 0));
    EXPECT_EQ(picture_ink(empty.get()), PictureInk::none);

    const SurfaceHandle inked(SDL_CreateSurface(5, 3, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(inked && SDL_ClearSurface(inked.get(), 0, 0, 0, 0));
    ASSERT_TRUE(SDL_WriteSurfacePixel(inked.get(), 4, 2, 0, 0, 0, 1));
    EXPECT_EQ(picture_ink(inked.get()), PictureInk::some);

    // an indexed picture without its palette has no colours to convert to
    const SurfaceHandle unreadable(SDL_CreateSurface(5, 3, SDL_PIXELFORMAT_INDEX8));
    ASSERT_TRUE(unreadable);
    SDL_ClearError();
    EXPECT_EQ(picture_ink(unreadable.get()), PictureInk::unreadable);
    EXPECT_NE(std::string(SDL_GetError()), "");
}
