#pragma once
// Reading a drawn text back from a window's pixels: the connected spots of ink in a rectangle
// (a glyph is one or a few of them), whether the text ends in the cut mark "…" (three dots of
// the same small size on one line, the last ink of the text), and how far the ink reaches.
#include <SDL3/SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "harness.hpp"

namespace kiv::screen {

struct InkSpot {
    int x0, y0, x1, y1;  // inclusive, window coordinates
    int w() const { return x1 - x0 + 1; }
    int h() const { return y1 - y0 + 1; }
};

// The spots of ink inside `area` of the window's last frame, left to right (by their left
// edge). `ink` tells a pixel of the text from its ground.
inline std::vector<InkSpot> ink_spots(const Harness& h, const std::string& window, SDL_Rect area,
                                      const std::function<bool(Rgba)>& ink) {
    SDL_Surface* frame = h.frame(window);
    if (frame == nullptr) return {};
    area.w = std::min(area.w, frame->w - area.x);
    area.h = std::min(area.h, frame->h - area.y);
    if (area.w <= 0 || area.h <= 0) return {};
    const auto* bytes = static_cast<const unsigned char*>(frame->pixels);
    auto at = [&](int x, int y) {
        const unsigned char* p = bytes + std::ptrdiff_t{y} * frame->pitch + 4 * x;
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    std::vector<char> seen(std::size_t(area.w) * area.h, 0);
    auto index = [&](int x, int y) { return std::size_t(y - area.y) * area.w + (x - area.x); };
    std::vector<InkSpot> spots;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x) {
            if (seen[index(x, y)] || !ink(at(x, y))) continue;
            InkSpot spot{x, y, x, y};
            std::queue<std::pair<int, int>> todo;
            todo.push({x, y});
            seen[index(x, y)] = 1;
            while (!todo.empty()) {
                const auto [px, py] = todo.front();
                todo.pop();
                spot = {std::min(spot.x0, px), std::min(spot.y0, py), std::max(spot.x1, px),
                        std::max(spot.y1, py)};
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        if (nx < area.x || nx >= area.x + area.w || ny < area.y ||
                            ny >= area.y + area.h)
                            continue;
                        if (seen[index(nx, ny)] || !ink(at(nx, ny))) continue;
                        seen[index(nx, ny)] = 1;
                        todo.push({nx, ny});
                    }
            }
            spots.push_back(spot);
        }
    std::sort(spots.begin(), spots.end(),
              [](const InkSpot& a, const InkSpot& b) { return a.x0 < b.x0; });
    return spots;
}

// Whether the rightmost ink is three dots: each small, all of one size and on one line, in a
// row and evenly spaced. No digit, kana or kanji of a text this size looks like that.
inline bool ends_in_cut_mark(std::vector<InkSpot> spots) {
    if (spots.size() < 3) return false;
    std::sort(spots.begin(), spots.end(),
              [](const InkSpot& a, const InkSpot& b) { return a.x1 < b.x1; });
    const InkSpot& a = spots[spots.size() - 3];
    const InkSpot& b = spots[spots.size() - 2];
    const InkSpot& c = spots[spots.size() - 1];
    for (const InkSpot* dot : {&a, &b, &c})
        if (dot->w() > 5 || dot->h() > 5) return false;
    const auto near = [](int p, int q, int by) { return std::abs(p - q) <= by; };
    if (!near(a.y0, b.y0, 1) || !near(b.y0, c.y0, 1)) return false;
    if (!(a.x1 < b.x0 && b.x1 < c.x0)) return false;
    return near(b.x0 - a.x0, c.x0 - b.x0, 1);
}

// The rightmost column of ink, or -1 when there is none.
inline int ink_right(const std::vector<InkSpot>& spots) {
    int right = -1;
    for (const auto& s : spots) right = std::max(right, s.x1);
    return right;
}

// Dark text on a light ground (table cells, message rows): a pixel that is clearly darker.
inline bool dark_ink(Rgba pixel) {
    return pixel.r + pixel.g + pixel.b < 3 * 160;
}

// White text on a dark ground (the filter panel, its chips): a pixel light in every channel.
inline bool light_ink(Rgba pixel) {
    return pixel.r > 128 && pixel.g > 128 && pixel.b > 128;
}

}  // namespace kiv::screen
