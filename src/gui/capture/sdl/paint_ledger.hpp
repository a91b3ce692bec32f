#pragma once
// What the paint tasks queued in a capture since its last write will paint, in queue order:
// enough to tell that a fill queued now would leave every pixel as it finds it (the area is
// already painted in that very colour by an opaque fill that nothing queued later touches), so
// it need not be queued. Rectangles are in window coordinates, as the tasks take them.
#include <SDL3/SDL.h>

#include <cstdint>
#include <vector>

namespace kiv::gui::sdl {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// Where one task may change pixels, and whether it fills all of that area with one opaque
// colour.
struct PaintFootprint {
    SDL_Rect area{};
    bool anywhere = false;  // nothing is known about where it paints
    bool opaque_fill = false;
    Rgb colour;

    static PaintFootprint unknown() { return {SDL_Rect{}, true, false, {}}; }
    static PaintFootprint within(SDL_Rect area) { return {area, false, false, {}}; }
    static PaintFootprint fill(SDL_Rect area, Rgb colour) { return {area, false, true, colour}; }
};

class PaintLedger {
  public:
    void record(const PaintFootprint& footprint);
    // True when every pixel of `area` will hold `colour`, fully opaque, by the time a task
    // queued now runs.
    bool holds(const SDL_Rect& area, Rgb colour) const;
    // The queued tasks ran (or were dropped): nothing is known about the surface any more.
    void clear() { entries_.clear(); }

  private:
    std::vector<PaintFootprint> entries_;
};

}  // namespace kiv::gui::sdl
