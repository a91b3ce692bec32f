// Cutting a text to its box before it is rendered: what shows, where the ellipsis stands, and
// that a long text is measured only as far as the box could reach.
#include "gui/text/text_fit.hpp"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "gui/drawer/sdl/texture_limit.hpp"
#include "gui/text/drawable.hpp"
#include "mono_measure.hpp"

using namespace std::string_literals;
namespace fit = kiv::gui::text_fit;

namespace {
const std::string dots = "\u2026";
const std::string a_kana = "\u3042", i_kana = "\u3044", u_kana = "\u3046";

struct Case {
    const char* name;
    std::string text;
    fit::Box box;
    std::optional<std::size_t> caret_end;
    std::string shown;
    bool cut;
};

// What each box shows; with `bounded`, also that the measuring went no further than a few times
// what shows, whatever the text's length.
template <std::size_t N>
void expect_fits(const Case (&cases)[N], bool bounded) {
    for (const auto& c : cases) {
        const kiv::test::MonoMeasure measure;
        const fit::Fitted fitted = fit::fit_box(c.text, c.box, measure, c.caret_end);
        EXPECT_EQ(fitted.text, c.shown) << c.name;
        EXPECT_EQ(fitted.cut, c.cut) << c.name;
        if (bounded) {
            EXPECT_LT(measure.measured, 4 * fitted.text.size() + 1024) << c.name;
        }
    }
}
}  // namespace

TEST(TextFit, ABoxShowsTheTextOrItsStartAndTheEllipsis) {
    const Case cases[] = {
        // one line (a box lower than two lines of 18)
        {"fits whole", "1234", {36, 20}, {}, "1234", false},
        {"one character over", "12345", {36, 20}, {}, "12" + dots, true},
        {"a code cut in a four-digit cell", "123456", {36, 20}, {}, "12" + dots, true},
        {"one pixel short", "1234", {35, 20}, {}, "1" + dots, true},
        {"cut between the bytes of characters",
         "a" + a_kana + i_kana + u_kana,
         {50, 20},
         {},
         "a" + a_kana + dots,
         true},
        {"empty", "", {36, 20}, {}, "", false},
        {"a line break ends the line", "ab\ncd", {200, 20}, {}, "ab" + dots, true},
        {"narrower than the ellipsis", "123", {10, 20}, {}, dots, true},
        {"no width", "123", {0, 20}, {}, "", true},
        {"NUL marks are cut between them",
         kiv::gui::drawable("a\0\0\0b"s),
         {60, 20},
         {},
         "a\u2400" + dots,
         true},
        // several lines: as many as the height holds, the last cut like one line
        {"wrapped after spaces", "aaaa bbbb", {50, 36}, {}, "aaaa \nbbbb", false},
        {"a word goes whole to the next line", "aa bbbb", {50, 36}, {}, "aa \nbbbb", false},
        {"lines beyond the height", "aaaa bbbb cccc dddd", {50, 40}, {}, "aaaa \nbbb" + dots, true},
        {"a word longer than a line", "abcdefghij", {45, 36}, {}, "abcde\nfghij", false},
        {"line breaks", "a\nb\nc\nd", {50, 54}, {}, "a\nb\nc" + dots, true},
        {"a final line break opens no line", "a\n", {50, 54}, {}, "a", false},
        {"a character wider than the box takes a line",
         a_kana + i_kana,
         {10, 36},
         {},
         a_kana + "\n" + dots,
         true},
        // an edited text keeps its caret in view
        {"caret near the start", "ab|cdefghij", {54, 20}, 3, "ab|c" + dots, true},
        {"caret at the end", "abcdefghij|", {54, 20}, 11, dots + "hij|", true},
        {"caret in a text that fits", "abc|", {54, 20}, 4, "abc|", false},
        {"caret after a line break", "a\nbc|", {54, 20}, 5, dots + "bc|", true},
    };
    expect_fits(cases, false);
}

namespace {
// A megabyte of 'x' whose middle cannot be read: a cut that walks or copies the whole text,
// even without measuring it, stops the test there. The start and the end stay readable, for
// what a box shows from the start and what it shows before a caret at the end.
class GuardedMegabyte {
  public:
    static constexpr std::size_t size = std::size_t{1} << 20;
    static constexpr std::size_t readable = std::size_t{64} << 10;

    GuardedMegabyte() {
        void* mapped =
            mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::runtime_error("no memory for the text");
        bytes_ = static_cast<char*>(mapped);
        std::memset(bytes_, 'x', size);
        if (mprotect(bytes_ + readable, size - 2 * readable, PROT_NONE) != 0)
            throw std::runtime_error("the text's middle cannot be guarded");
    }
    GuardedMegabyte(const GuardedMegabyte&) = delete;
    GuardedMegabyte& operator=(const GuardedMegabyte&) = delete;
    ~GuardedMegabyte() { munmap(bytes_, size); }

    std::string_view text() const { return {bytes_, size}; }

  private:
    char* bytes_ = nullptr;
};
}  // namespace

TEST(TextFit, AMegabyteIsMeasuredOnlyAsFarAsTheBoxReaches) {
    const GuardedMegabyte guarded;
    const std::string_view name = guarded.text();
    struct Case {
        const char* name;
        fit::Box box;
        std::optional<std::size_t> caret_end;
        std::size_t shown_bytes;
    };
    const Case cases[] = {
        // (300 - 18) / 9 = 31 characters and the ellipsis
        {"one line", {300, 20}, {}, 31 + dots.size()},
        {"caret at its end", {300, 20}, name.size(), dots.size() + 31},
        // 42 lines of 1000 / 9 = 111 characters with their breaks, the last one cut
        {"a window of lines", {1000, 768}, {}, 41 * 112 + 109 + dots.size()},
    };
    for (const auto& c : cases) {
        const kiv::test::MonoMeasure measure;
        const fit::Fitted fitted = fit::fit_box(name, c.box, measure, c.caret_end);
        EXPECT_TRUE(fitted.cut) << c.name;
        EXPECT_EQ(fitted.text.size(), c.shown_bytes) << c.name;
        // a few times what shows, whatever the text's length
        EXPECT_LT(measure.measured, 4 * fitted.text.size() + 1024) << c.name;
    }
}

TEST(TextFit, CharactersThatDrawNothingTakeNoRoom) {
    const auto repeated = [](const std::string& piece, std::size_t times) {
        std::string text;
        for (std::size_t i = 0; i < times; ++i) text += piece;
        return text;
    };
    const std::string zero_width = "\u200B", soft_hyphen = "\u00AD", kanji = "\u9577";
    const std::string kanji_2000 = repeated(kanji, 2000);
    const Case cases[] = {
        // (300 - 18) / 18 = 15 kanji and the ellipsis, however long the run before them
        {"a run of 5",
         repeated(zero_width, 5) + kanji_2000,
         {300, 20},
         {},
         repeated(kanji, 15) + dots,
         true},
        {"a run of 200",
         repeated(zero_width, 200) + kanji_2000,
         {300, 20},
         {},
         repeated(kanji, 15) + dots,
         true},
        {"a run of 10,000",
         repeated(zero_width, 10'000) + kanji_2000,
         {300, 20},
         {},
         repeated(kanji, 15) + dots,
         true},
        {"a run between the kanji",
         kanji + repeated(zero_width, 10'000) + kanji_2000,
         {300, 20},
         {},
         repeated(kanji, 15) + dots,
         true},
        {"soft hyphens before a name that fits its cell",
         repeated(soft_hyphen, 30) + "\u58f2\u4e0a\u9ad8",
         {54, 20},
         {},
         "\u58f2\u4e0a\u9ad8",
         false},
        {"soft hyphens before a name cut in its cell",
         repeated(soft_hyphen, 30) + "\u58f2\u4e0a\u9ad8",
         {50, 20},
         {},
         "\u58f2" + dots,
         true},
        // what is drawn leaves them out; the font would draw nothing of them
        {"inside a text that fits", "a" + zero_width + "b", {36, 20}, {}, "ab", false},
        {"nothing but them", repeated(zero_width, 10'000), {300, 20}, {}, "", false},
        {"lines after a run",
         repeated(zero_width, 200) + kanji_2000,
         {100, 40},
         {},
         repeated(kanji, 5) + "\n" + repeated(kanji, 4) + dots,
         true},
        {"a caret after a run",
         "abcdefghij" + repeated(zero_width, 10'000) + "|",
         {54, 20},
         11 + 3 * 10'000,
         dots + "hij|",
         true},
    };
    expect_fits(cases, true);
}

TEST(TextFit, TheEllipsisIsMeasuredWithWhatItFollows) {
    // a font that sets the ellipsis wider after a "W" than on its own
    struct Kerning : kiv::test::MonoMeasure {
        int width(std::string_view text) const override {
            const int plain = MonoMeasure::width(text);
            return text.find("W\u2026") == std::string_view::npos ? plain : plain + 5;
        }
    };
    const Kerning measure;
    EXPECT_EQ(fit::one_line("aWWWWW", 45, measure).text, "aW" + dots);
    EXPECT_EQ(fit::one_line("aaaaaW", 45, measure).text, "aaa" + dots);
}

TEST(TextureLimit, TheRenderersLimitHoldsWhenItIsTheSmaller) {
    struct Case {
        std::int64_t renderer_max;
        std::uint32_t side;
    };
    const Case cases[] = {
        {0, 16384},      // the renderer tells nothing
        {-1, 16384},     //
        {4096, 4096},    // a renderer that takes less
        {16384, 16384},  //
        {32768, 16384},  // ours is the smaller
    };
    for (const auto& c : cases)
        EXPECT_EQ(kiv::gui::sdl::longest_side(c.renderer_max), c.side) << c.renderer_max;
}
