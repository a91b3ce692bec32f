#include "gui/capture/sdl/paint_ledger.hpp"

#include <cstdint>

namespace kiv::gui::sdl {

namespace {

bool empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

// In 64 bits: a footprint may reach to the end of the coordinate range.
bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    if (empty(a) || empty(b)) return false;
    const std::int64_t ax2 = std::int64_t{a.x} + a.w, ay2 = std::int64_t{a.y} + a.h;
    const std::int64_t bx2 = std::int64_t{b.x} + b.w, by2 = std::int64_t{b.y} + b.h;
    return a.x < bx2 && b.x < ax2 && a.y < by2 && b.y < ay2;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           std::int64_t{inner.x} + inner.w <= std::int64_t{outer.x} + outer.w &&
           std::int64_t{inner.y} + inner.h <= std::int64_t{outer.y} + outer.h;
}

}  // namespace

void PaintLedger::record(const PaintFootprint& footprint) {
    entries_.push_back(footprint);
}

bool PaintLedger::holds(const SDL_Rect& area, Rgb colour) const {
    if (empty(area)) return false;
    // The latest task that touches the area decides: only a fill of that colour over all of it
    // leaves it known.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->anywhere) return false;
        if (!overlaps(entry->area, area)) continue;
        return entry->opaque_fill && entry->colour == colour && contains(entry->area, area);
    }
    return false;
}

}  // namespace kiv::gui::sdl
