/*
 * Indexes item rectangles by their top edge so that a band query can skip straight to the first
 * candidate. The constructor sorts indexes by y and records the tallest height. meeting
 * binary-searches from there and filters what it scans.
 */
#include "gui/components/molecules/scroll_box/item_places.hpp"

#include <algorithm>
#include <numeric>

namespace kiv::gui::scroll {

ItemPlaces::ItemPlaces(std::vector<Place> places) : places_(std::move(places)) {
    by_top_.resize(places_.size());
    std::iota(by_top_.begin(), by_top_.end(), std::size_t{0});
    // Lists laid out row by row are sorted already; the stable sort keeps them as they are.
    std::stable_sort(by_top_.begin(), by_top_.end(),
                     [this](std::size_t a, std::size_t b) { return places_[a].y < places_[b].y; });
    for (const Place& place : places_) tallest_ = std::max(tallest_, place.h);
}

std::vector<std::size_t> ItemPlaces::meeting(std::int64_t top, std::int64_t bottom) const {
    std::vector<std::size_t> found;
    // An empty or inverted band meets nothing.
    if (bottom <= top) return found;
    // No item starting at or above top minus the tallest height can reach top: with tallest 30 and
    // top 100, the scan starts after y 70.
    const std::int64_t earliest = top - std::int64_t{tallest_};
    auto it = std::partition_point(by_top_.begin(), by_top_.end(), [&](std::size_t i) {
        return std::int64_t{places_[i].y} <= earliest;
    });
    for (; it != by_top_.end() && std::int64_t{places_[*it].y} < bottom; ++it) {
        const Place& place = places_[*it];
        // Zero-height items never meet a band.
        if (place.h > 0 && std::int64_t{place.y} + std::int64_t{place.h} > top)
            found.push_back(*it);
    }
    // Restores item order, since the scan yields items by top edge.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace kiv::gui::scroll
