// When the tasks queued in a capture leave an area in one known colour: only the latest task that
// touches the area counts, and only an opaque fill of that colour over all of it.
#include "gui/capture/sdl/paint_ledger.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using kiv::gui::sdl::PaintFootprint;
using kiv::gui::sdl::PaintLedger;
using kiv::gui::sdl::Rgb;

namespace {

const Rgb white{255, 255, 255};
const Rgb grey{200, 200, 200};
// the area asked about in every case
const SDL_Rect cell{110, 30, 40, 18};
// Covers the cell on every side: x 100 to 220 and y 24 to 48 enclose the cell's x 110 to 150 and y
// 30 to 48.
const SDL_Rect row{100, 24, 120, 24};

// One sequence of queued footprints, recorded in order, and whether holds(cell, white) must then
// be true.
struct Case {
    std::string name;
    std::vector<PaintFootprint> queued;
    bool holds;
};

}  // namespace

TEST(PaintLedger, TheLatestTaskOverTheAreaDecides) {
    // The text cases hinge on edges: x 150 starts where the cell ends (110 + 40), so it touches
    // nothing, while (149, 47) is the cell's last pixel in both directions.
    const std::vector<Case> cases{
        {"nothing queued", {}, false},
        {"a white fill over the cell", {PaintFootprint::fill(row, white)}, true},
        {"the same rectangle", {PaintFootprint::fill(cell, white)}, true},
        {"another colour", {PaintFootprint::fill(row, grey)}, false},
        {"a fill over part of the cell", {PaintFootprint::fill({100, 24, 30, 24}, white)}, false},
        {"a translucent fill", {PaintFootprint::within(row)}, false},
        {"text beside the cell afterwards",
         {PaintFootprint::fill(row, white), PaintFootprint::within({150, 24, 40, INT_MAX})},
         true},
        {"text over a corner afterwards",
         {PaintFootprint::fill(row, white), PaintFootprint::within({149, 47, 40, INT_MAX})},
         false},
        {"a white fill after other paint",
         {PaintFootprint::within(row), PaintFootprint::fill(row, white)},
         true},
        {"a task that may paint anywhere afterwards",
         {PaintFootprint::fill(row, white), PaintFootprint::unknown()},
         false},
        {"a grey fill over it afterwards",
         {PaintFootprint::fill(row, white), PaintFootprint::fill(cell, grey)},
         false},
        {"an empty paint afterwards",
         {PaintFootprint::fill(row, white), PaintFootprint::within({110, 30, 0, 18})},
         true},
    };
    for (const Case& c : cases) {
        // A fresh ledger per case, so no earlier case's footprints carry over.
        PaintLedger ledger;
        for (const auto& footprint : c.queued) ledger.record(footprint);
        EXPECT_EQ(ledger.holds(cell, white), c.holds) << c.name;
    }
}

TEST(PaintLedger, AnEmptyAreaAndAClearedLedgerAreNeverKnown) {
    PaintLedger ledger;
    ledger.record(PaintFootprint::fill(row, white));
    // A zero-width area is never known, even under a white fill that encloses it.
    EXPECT_FALSE(ledger.holds({110, 30, 0, 18}, white));
    // Clearing forgets the fill, so the cell is unknown again.
    ledger.clear();
    EXPECT_FALSE(ledger.holds(cell, white));
}
