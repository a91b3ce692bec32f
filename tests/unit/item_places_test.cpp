// Which items of a long scrolled content meet a band of it: rows of wrapped buttons, items of
// several heights, two columns side by side, and bands at and past the content's ends.
#include "gui/components/molecules/scroll_box/item_places.hpp"

#include <gtest/gtest.h>

#include <vector>

using kiv::gui::scroll::ItemPlaces;
using kiv::gui::scroll::Place;

namespace {

// Rows of 27: three buttons a row.
std::vector<Place> wrapped_rows(int rows) {
    std::vector<Place> places;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 3; ++column)
            places.push_back({column * 100, row * 27, 100, 27});
    return places;
}

struct BandCase {
    const char* what;
    std::vector<Place> places;
    std::int64_t top, bottom;
    std::vector<std::size_t> meeting;
};

}  // namespace

TEST(ItemPlaces, FindsExactlyTheItemsThatMeetTheBandInItemOrder) {
    // Two columns as the statement panels lay them: a title of 29, rows of 24 following 24
    // apart (the first row lies over the title's foot), the right column's items listed after
    // the left's.
    const std::vector<Place> columns = {
        {0, 1, 500, 29}, {0, 25, 500, 24}, {0, 49, 500, 24}, {523, 1, 500, 29}, {523, 25, 500, 24}};
    const std::vector<BandCase> cases = {
        {"the first row", wrapped_rows(100), 0, 27, {0, 1, 2}},
        {"a band inside one row", wrapped_rows(100), 30, 40, {3, 4, 5}},
        {"an edge is not a meeting", wrapped_rows(100), 27, 54, {3, 4, 5}},
        {"one pixel into the next row", wrapped_rows(100), 26, 28, {0, 1, 2, 3, 4, 5}},
        {"the last row", wrapped_rows(100), 99 * 27, 100 * 27 + 344, {297, 298, 299}},
        {"past the end", wrapped_rows(100), 100 * 27, 100 * 27 + 344, {}},
        {"above the start", wrapped_rows(100), -344, 0, {}},
        {"an empty band", wrapped_rows(100), 30, 30, {}},
        {"no items", {}, 0, 344, {}},
        {"the title's foot and the first rows", columns, 26, 30, {0, 1, 3, 4}},
        {"below the short right column", columns, 50, 60, {2}},
        {"a tall item reaches down into the band",
         {{0, 0, 10, 1000}, {0, 990, 10, 5}},
         995,
         999,
         {0}},
        {"an empty item meets nothing", {{0, 0, 10, 0}, {0, 0, 10, 5}}, 0, 5, {1}},
    };
    for (const BandCase& c : cases) {
        const ItemPlaces places(c.places);
        EXPECT_EQ(places.meeting(c.top, c.bottom), c.meeting) << c.what;
        EXPECT_EQ(places.size(), c.places.size()) << c.what;
    }
}

TEST(ItemPlaces, ListedOutOfOrderTheyAreStillFoundAndReturnedInItemOrder) {
    const ItemPlaces places({{0, 300, 10, 10}, {0, 0, 10, 10}, {0, 150, 10, 10}, {0, 5, 10, 10}});
    EXPECT_EQ(places.meeting(0, 160), (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(places.meeting(155, 400), (std::vector<std::size_t>{0, 2}));
}
