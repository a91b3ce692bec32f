// The records' text type: inline up to 23 bytes, a shared block beyond, read as a string_view.
// The cases sit on both sides of the inline limit, where a wrong size byte or a missing NUL
// would show.
#include "utils/compact_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "utils/compact_text_pool.hpp"

using kiv::CompactText;
using kiv::CompactTextPool;

namespace {

const std::vector<std::string> texts = {
    "",
    "a",
    "2026-04-01 00:00:00",                               // a date: inline
    std::string(CompactText::inline_capacity, 'x'),      // the longest inline text
    std::string(CompactText::inline_capacity + 1, 'y'),  // the shortest shared one
    "普通預金",                                          // 12 bytes of UTF-8
    "売上高 自動生成 仕訳の摘要 とても長い説明文",       // long, non-ASCII
    std::string("nul\0inside", 10),
    std::string(5000, 'z'),
};

}  // namespace

TEST(CompactText, HoldsEveryTextByteForByteWithItsNul) {
    for (const std::string& text : texts) {
        const CompactText held(text);
        SCOPED_TRACE(text.size());
        EXPECT_EQ(held.size(), text.size());
        EXPECT_EQ(held.empty(), text.empty());
        EXPECT_EQ(std::string(held), text);
        EXPECT_EQ(held.view(), text);
        EXPECT_EQ(held.c_str()[held.size()], '\0');
        EXPECT_EQ(held.is_shared(), text.size() > CompactText::inline_capacity);
    }
}

TEST(CompactText, EqualityAndOrderFollowTheBytesWhereverTheyAreHeld) {
    for (const std::string& a : texts)
        for (const std::string& b : texts) {
            const CompactText x(a), y(b);
            EXPECT_EQ(x == y, a == b) << a << " / " << b;
            EXPECT_EQ(x == b, a == b);
            EXPECT_EQ(b == x, a == b);
            EXPECT_EQ(x < y, a < b);
        }
    EXPECT_TRUE(CompactText("現金") == "現金");
    EXPECT_TRUE(CompactText("現金") != "現");
}

TEST(CompactText, CopiesShareALongTextAndOutliveTheOriginal) {
    const std::string long_text(100, 'q');
    CompactText copy;
    {
        const CompactText original(long_text);
        copy = original;
        EXPECT_EQ(copy.data(), original.data());
        const CompactText another(original);
        EXPECT_EQ(another.data(), original.data());
    }
    EXPECT_EQ(copy, long_text);

    CompactText moved(std::move(copy));
    EXPECT_EQ(moved, long_text);
    EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): moved-from is empty

    moved = moved;  // self-assignment keeps the text
    EXPECT_EQ(moved, long_text);
    moved = CompactText("short");
    EXPECT_EQ(moved, "short");
    EXPECT_FALSE(moved.is_shared());
}

// A record packs a text after a 32-bit number, so a text sits at either half of a pointer's
// alignment. Wherever it sits, its block's address must be found in a pointer-aligned word of it
// (the leak checker reads no other, and reports a block held only elsewhere as lost), and a copy
// or a move into a place of the other alignment must read the same text.
TEST(CompactText, ALongTextsBlockIsHeldAtAPointerAlignedPlaceWhereverTheTextSits) {
    struct Packed {
        std::uint32_t number;
        CompactText text;
    };
    static_assert(alignof(Packed) == alignof(std::uint32_t));
    const std::string long_text(40, 'L');
    // two neighbours in an array: one text at a pointer-aligned place, one off it
    Packed places[2] = {{1, CompactText(long_text)}, {2, CompactText(long_text)}};
    bool off_alignment = false;
    for (const Packed& place : places) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&place.text);
        off_alignment |= reinterpret_cast<std::uintptr_t>(bytes) % alignof(void*) != 0;
        // the block starts at its 8-byte header, which the characters follow
        const std::uintptr_t block = reinterpret_cast<std::uintptr_t>(place.text.data()) - 8;
        bool found = false;
        for (std::size_t at = 0; at + sizeof(void*) <= sizeof(CompactText); ++at) {
            if (reinterpret_cast<std::uintptr_t>(bytes + at) % alignof(void*) != 0) continue;
            std::uintptr_t word = 0;
            std::memcpy(&word, bytes + at, sizeof word);
            found |= word == block;
        }
        EXPECT_TRUE(found) << "text at offset " << reinterpret_cast<std::uintptr_t>(bytes) % 8;
    }
    ASSERT_TRUE(off_alignment) << "no text off a pointer's alignment: the case does not hold";

    places[1].text = places[0].text;
    EXPECT_EQ(places[1].text.data(), places[0].text.data());
    Packed moved{3, std::move(places[1].text)};
    EXPECT_EQ(moved.text, long_text);
    places[0].text = std::move(moved.text);
    EXPECT_EQ(places[0].text, long_text);
    const CompactText copied(places[0].text);
    EXPECT_EQ(copied, long_text);
    EXPECT_EQ(copied.data(), places[0].text.data());
}

TEST(CompactText, PoolHandsOutOneBlockPerDistinctLongText) {
    CompactTextPool pool;
    const std::string name = "長い長い勘定科目の名前です";
    const CompactText a = pool.share(name), b = pool.share(std::string(name));
    EXPECT_EQ(a, name);
    EXPECT_EQ(a.data(), b.data());
    const CompactText other = pool.share(name + "2");
    EXPECT_NE(other.data(), a.data());
    EXPECT_EQ(other, name + "2");
    EXPECT_FALSE(pool.share("短い").is_shared());
}
