// An opaque colour filled straight into a capture's surface leaves the very pixels that blending a
// surface of that colour in would: over opaque and translucent pixels alike, and clipped the same
// at the surface's edges and at its clip rectangle.
#include "gui/capturer/sdl/fill/opaque_fill.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gui/engine/sdl/sdl_owned.hpp"

using kiv::gui::sdl::SurfaceHandle;

namespace {

constexpr int side = 40;

// Every pixel differs from its neighbours, and a third of them are translucent or clear.
SurfaceHandle background() {
    SurfaceHandle surface(SDL_CreateSurface(side, side, SDL_PIXELFORMAT_ABGR8888));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const std::uint8_t alpha[] = {255, 128, 0};
            SDL_WriteSurfacePixel(surface.get(), x, y, static_cast<std::uint8_t>(x * 6),
                                  static_cast<std::uint8_t>(y * 6),
                                  static_cast<std::uint8_t>((x * y) % 256), alpha[(x + y) % 3]);
        }
    return surface;
}

// How the paint tasks painted an opaque colour before: a surface of it, blended in.
void blend_in(SDL_Surface* surface, SDL_Rect to, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    if (to.w <= 0 || to.h <= 0) return;
    SurfaceHandle fill(SDL_CreateSurface(to.w, to.h, surface->format));
    ASSERT_TRUE(fill);
    ASSERT_TRUE(
        SDL_FillSurfaceRect(fill.get(), nullptr, SDL_MapSurfaceRGBA(fill.get(), r, g, b, 255)));
    ASSERT_TRUE(SDL_BlitSurface(fill.get(), nullptr, surface, &to));
}

bool same_pixels(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < side; ++y)
        if (std::memcmp(static_cast<std::uint8_t*>(a->pixels) + y * a->pitch,
                        static_cast<std::uint8_t*>(b->pixels) + y * b->pitch, side * 4) != 0)
            return false;
    return true;
}

struct Case {
    std::string name;
    SDL_Rect to;
    SDL_Rect clip;
};

}  // namespace

TEST(OpaqueFill, LeavesThePixelsABlendedSurfaceOfTheColourLeaves) {
    const SDL_Rect whole{0, 0, side, side};
    const std::vector<Case> cases{
        {"inside", {5, 7, 20, 9}, whole},
        {"the whole surface", whole, whole},
        {"over the left and top edges", {-6, -3, 15, 12}, whole},
        {"over the right and bottom edges", {30, 33, 25, 20}, whole},
        {"beyond the surface", {45, 5, 10, 10}, whole},
        {"empty", {5, 5, 0, 10}, whole},
        {"across a clip rectangle", {2, 2, 30, 30}, {10, 12, 15, 8}},
    };
    const std::uint8_t colours[][3] = {{255, 255, 255}, {0, 0, 0}, {200, 200, 200}, {13, 97, 250}};
    for (const Case& c : cases) {
        for (const auto& colour : colours) {
            SurfaceHandle filled = background(), blended = background();
            SDL_SetSurfaceClipRect(filled.get(), &c.clip);
            SDL_SetSurfaceClipRect(blended.get(), &c.clip);
            ASSERT_TRUE(
                kiv::gui::sdl::fillOpaque(filled.get(), c.to, colour[0], colour[1], colour[2]))
                << c.name;
            blend_in(blended.get(), c.to, colour[0], colour[1], colour[2]);
            EXPECT_TRUE(same_pixels(filled.get(), blended.get()))
                << c.name << ", colour " << int(colour[0]) << ' ' << int(colour[1]) << ' '
                << int(colour[2]);
        }
    }
}
