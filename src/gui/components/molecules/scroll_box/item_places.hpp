#pragma once
// Where the items of a long scrolled content lie, and which of them meet a band of it. A
// list whose length a service decides can hold tens of thousands of items: a frame asks only
// for the few that meet the visible part, in a search that costs the logarithm of the length
// plus what it finds.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kiv::gui::scroll {

// An item's rectangle in content coordinates (the content's top-left corner is 0, 0).
struct Place {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint32_t w = 0;
    std::uint32_t h = 0;
    bool operator==(const Place&) const = default;
};

class ItemPlaces {
  public:
    ItemPlaces() = default;
    explicit ItemPlaces(std::vector<Place> places);

    // The items whose rectangles meet the rows top <= y < bottom, in item order.
    std::vector<std::size_t> meeting(std::int64_t top, std::int64_t bottom) const;

    std::size_t size() const { return places_.size(); }
    const Place& operator[](std::size_t index) const { return places_[index]; }

  private:
    std::vector<Place> places_;
    // The items by their top edge, and the tallest item, which bounds how far above a band
    // an item that still reaches into it can start.
    std::vector<std::size_t> by_top_;
    std::uint32_t tallest_ = 0;
};

}  // namespace kiv::gui::scroll
