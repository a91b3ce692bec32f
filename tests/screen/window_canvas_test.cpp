// A window's draw list against the picture it shows, on a software renderer over a plain
// surface: what counts as a change, and what the pixels become.
#include "gui/engine/sdl/window_canvas.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "gui/engine/sdl/sdl_owned.hpp"

using kiv::gui::sdl::DrawCommand;
using kiv::gui::sdl::WindowCanvas;

namespace {

// A 64 x 48 surface with a software renderer drawing into it, so the test can read pixels back
// without opening a window.
struct Target {
    kiv::gui::sdl::SurfaceHandle surface{SDL_CreateSurface(64, 48, SDL_PIXELFORMAT_XRGB8888)};
    kiv::gui::sdl::RendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get())};

    // The renderer is flushed first so that queued drawing has reached the surface before a pixel
    // is read.
    SDL_Color pixel(int x, int y) {
        SDL_Color c{};
        SDL_FlushRenderer(renderer.get());
        SDL_ReadSurfacePixel(surface.get(), x, y, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
};

// This wrapper destroys its texture when the test ends.
struct Texture {
    SDL_Texture* texture;
    ~Texture() { SDL_DestroyTexture(texture); }
};

// A 4 x 4 texture of one colour.
SDL_Texture* solid(SDL_Renderer* renderer, SDL_Color colour) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
    // The buffer holds 16 pixels of 4 bytes; the pitch passed below is 4 pixels x 4 bytes = 16.
    std::uint8_t pixels[4 * 4 * 4];
    for (int i = 0; i < 16; ++i) {
        pixels[4 * i] = colour.r;
        pixels[4 * i + 1] = colour.g;
        pixels[4 * i + 2] = colour.b;
        pixels[4 * i + 3] = colour.a;
    }
    SDL_UpdateTexture(texture, nullptr, pixels, 16);
    return texture;
}

// Only red, green and blue are compared, because the surface format has no alpha channel.
bool same(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

constexpr SDL_FRect whole{0, 0, 64, 48};
constexpr SDL_FRect corner{0, 0, 8, 8};
// This is the whole 4 x 4 texture used as the source rectangle.
constexpr SDL_FRect texel{0, 0, 4, 4};

}  // namespace

TEST(WindowCanvas, AFrameIsDrawnOnlyWhenItsListDiffersFromTheOneShown) {
    Target target;
    ASSERT_NE(target.renderer, nullptr);
    // The blue texture is drawn by base at (20, 20), stretched to 8 x 8, so it covers pixel (24,
    // 24).
    Texture picture{solid(target.renderer.get(), {0, 0, 255, 255})};
    WindowCanvas canvas(target.renderer.get());
    // The frame every case starts from, and what each case does differently.
    const auto base = [&](WindowCanvas& c) {
        c.clear({10, 10, 10, 255});
        c.fill(corner, {200, 0, 0, 255});
        c.line(0, 20, 63, 20, {0, 200, 0, 255});
        c.texture(picture.texture, texel, SDL_FRect{20, 20, 8, 8});
    };
    struct Case {
        const char* name;
        std::function<void(WindowCanvas&)> frame;
        bool drawn;
    };
    const Case cases[] = {
        {"the same drawing", base, false},
        {"a colour",
         [&](WindowCanvas& c) {
             base(c);
             c.fill(corner, {200, 0, 1, 255});
         },
         true},
        {"a position",
         [&](WindowCanvas& c) {
             c.clear({10, 10, 10, 255});
             c.fill(SDL_FRect{1, 0, 8, 8}, {200, 0, 0, 255});
             c.line(0, 20, 63, 20, {0, 200, 0, 255});
             c.texture(picture.texture, texel, SDL_FRect{20, 20, 8, 8});
         },
         true},
        {"one more view",
         [&](WindowCanvas& c) {
             // The second fill repeats one already drawn and would not change a pixel. The test
             // still expects a redraw, because the list is one command longer.
             base(c);
             c.fill(corner, {200, 0, 0, 255});
         },
         true},
        {"one view fewer",
         [&](WindowCanvas& c) {
             c.clear({10, 10, 10, 255});
             c.fill(corner, {200, 0, 0, 255});
             c.line(0, 20, 63, 20, {0, 200, 0, 255});
         },
         true},
        {"a texture's tint",
         [&](WindowCanvas& c) {
             // The colour mod is set back before finish, yet the case expects a redraw. So the
             // tint must be taken when the texture command is recorded.
             SDL_SetTextureColorMod(picture.texture, 255, 128, 255);
             base(c);
             SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
         },
         true},
        {"a texture's pixels replaced",
         [&](WindowCanvas& c) {
             // The pointer and every argument stay the same; only this call marks the texture's
             // pixels as new.
             WindowCanvas::contentChanged(picture.texture);
             base(c);
         },
         true},
    };
    // Each case first shows the base frame, so every case is compared with base and not with the
    // case before it.
    for (const Case& c : cases) {
        canvas.begin();
        base(canvas);
        canvas.finish();
        canvas.begin();
        c.frame(canvas);
        EXPECT_EQ(canvas.finish(), c.drawn) << c.name;
    }
    // what was drawn last is on the surface
    EXPECT_TRUE(same(target.pixel(2, 2), {200, 0, 0, 255}));
    EXPECT_TRUE(same(target.pixel(24, 24), {0, 0, 255, 255}));
    EXPECT_TRUE(same(target.pixel(40, 40), {10, 10, 10, 255}));
}

// One texture is destroyed and another is made; the second must count as new whether or not it
// reuses the first one's address.
TEST(WindowCanvas, ANewTextureIsAChangeEvenAtTheAddressOfTheOneBeforeIt) {
    Target target;
    WindowCanvas canvas(target.renderer.get());
    SDL_Texture* first = solid(target.renderer.get(), {0, 0, 255, 255});
    canvas.begin();
    canvas.texture(first, texel, corner);
    canvas.finish();
    SDL_DestroyTexture(first);
    // Freed and made again: the allocator may well hand out the same address.
    SDL_Texture* second = solid(target.renderer.get(), {0, 255, 0, 255});
    canvas.begin();
    canvas.texture(second, texel, corner);
    EXPECT_TRUE(canvas.finish()) << (second == first ? "same address" : "another address");
    EXPECT_TRUE(same(target.pixel(2, 2), {0, 255, 0, 255}));
    SDL_DestroyTexture(second);
}

TEST(WindowCanvas, OpaqueFillsReplaceTranslucentOnesBlendAndInvisibleOnesAreLeftOut) {
    Target target;
    WindowCanvas canvas(target.renderer.get());
    canvas.begin();
    canvas.clear({0, 0, 0, 255});
    canvas.fill(whole, {100, 100, 100, 255});
    // Half-translucent white over grey 100 gives about 100 + 155 x 128 / 255, roughly 178 — hence
    // the range 170 to 185.
    canvas.fill(corner, {255, 255, 255, 128});
    // invisible: blending it would leave every pixel as it is
    canvas.fill(whole, {255, 0, 0, 0});
    canvas.line(0, 0, 63, 47, {255, 0, 0, 0});
    const auto& commands = canvas.commands();
    ASSERT_EQ(commands.size(), 3U);
    // The opaque fill replaces pixels, so it needs no blending; the translucent one must blend.
    EXPECT_EQ(commands[1].blend, SDL_BLENDMODE_NONE);
    EXPECT_EQ(commands[2].blend, SDL_BLENDMODE_BLEND);
    canvas.finish();
    EXPECT_TRUE(same(target.pixel(20, 20), {100, 100, 100, 255}));
    const SDL_Color blended = target.pixel(2, 2);
    EXPECT_GT(blended.r, 170);
    EXPECT_LT(blended.r, 185);
}

TEST(WindowCanvas, ALostPictureOrASpilledFrameIsDrawnAgain) {
    Target target;
    WindowCanvas canvas(target.renderer.get());
    const auto frame = [&] {
        canvas.begin();
        canvas.fill(corner, {200, 0, 0, 255});
    };
    frame();
    // Nothing has been shown on a new canvas yet, so its first frame is drawn.
    EXPECT_TRUE(canvas.finish()) << "a new window";
    frame();
    EXPECT_FALSE(canvas.finish());
    // invalidate marks the shown picture as lost, so the same list is drawn again.
    canvas.invalidate();
    frame();
    EXPECT_TRUE(canvas.finish()) << "exposed";
    frame();
    // A spill during a frame forces that frame to be drawn; the next identical frame is skipped
    // again.
    canvas.spill();
    EXPECT_TRUE(canvas.finish()) << "a texture went during the frame";
    frame();
    EXPECT_FALSE(canvas.finish());
}
